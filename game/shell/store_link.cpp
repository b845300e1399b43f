/*
 * Vets scene-supplied addresses against lists of permitted characters and builds the store link
 * from scheme, host and id. The page check passes its host part to the store check, so both keep
 * one host rule. storeDetailsUrl joins scheme and host as given and encodes just the id, so
 * whyNotAStoreLink has to be asked first.
 */
#include "game/shell/store_link.hpp"

#include <algorithm>

namespace game {

namespace {
bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}
}  // namespace

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // A plain char may be signed, and a byte such as 0xC3 would then shift to a negative index
    // into kHex; unsigned, it gives 12 and 3, so "%C3".
    auto c = static_cast<unsigned char>(ch);
    if (unreserved(c)) {
      out += ch;
      continue;
    }
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
  }
  return out;
}

std::string whyNotAStoreLink(std::string_view scheme, std::string_view host) {
  if (scheme != "https") return "the store scheme must be \"https\", not \"" + std::string(scheme) + "\"";
  auto hostChar = [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
  };
  // all_of is true for an empty range, hence the separate test. A port or a user name is refused
  // too, as ':' and '@' are not host characters.
  if (host.empty() || !std::all_of(host.begin(), host.end(), hostChar))
    return "the store host must be a host name, not \"" + std::string(host) + "\"";
  return "";
}

std::string whyNotAWebPage(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (!url.starts_with(kScheme))
    return "a page's address must start with \"https://\", not \"" + std::string(url) + "\"";
  std::string_view rest = url.substr(kScheme.size());
  size_t slash = rest.find('/');
  // Without a slash the whole rest counts as host, so "host?x=1" is refused for its '?', while
  // "host/?x=1" passes.
  std::string_view host = rest.substr(0, slash);
  if (std::string why = whyNotAStoreLink("https", host); !why.empty()) return why;
  std::string_view path = slash == std::string_view::npos ? "" : rest.substr(slash);
  auto pathChar = [](unsigned char c) {
    return unreserved(c) || c == '/' || c == '?' || c == '=' || c == '&' || c == '%' || c == '+' || c == '#';
  };
  if (!std::all_of(path.begin(), path.end(), pathChar))
    return "a page's address may hold only letters, digits and \"-._~/?=&%+#\" after its host: \"" + std::string(url) +
           "\"";
  return "";
}

std::string storeDetailsUrl(std::string_view scheme, std::string_view host, std::string_view applicationId) {
  std::string url;
  url.append(scheme).append("://").append(host).append("/store/apps/details?id=");
  return url + percentEncode(applicationId);
}

}  // namespace game
