#pragma once
// The link to this game's page in the platform's app store, which the rate
// button opens. The store's scheme and host are scene settings; the path and
// the query key are the store's own.
#include <string>
#include <string_view>

namespace game {

// RFC 3986 percent-encoding: letters, digits and "-._~" stay as they are,
// every other byte (of UTF-8 text, so a multi-byte letter gives several)
// becomes "%XX" in upper-case hex.
std::string percentEncode(std::string_view text);

// Why a scene's store settings cannot make a link, or "" when they can: the
// scheme is "https" and nothing else, and the host is a plain host name
// (letters, digits, '-' and '.'), so no setting can point the button at a
// local file, a script or another path.
std::string whyNotAStoreLink(std::string_view scheme, std::string_view host);

// scheme://host/store/apps/details?id=<the encoded application id>
std::string storeDetailsUrl(std::string_view scheme, std::string_view host, std::string_view applicationId);

// Why a page's address from a scene (the privacy notice, more games) is not
// one to open, or "" when it is: "https://", a plain host name, then a path
// and query of letters, digits and "-._~/?=&%+#" only, so that it names a
// web page and nothing else.
std::string whyNotAWebPage(std::string_view url);

}  // namespace game
