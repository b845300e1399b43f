// spotless in the browser: the same start-up as the desktop's, on the
// assets packed into the page, its settings kept in the browser's local
// storage, played on the page's canvas.
#include "app/bootstrap.hpp"
#include "engine/platform/web/web_app.hpp"

int main() {
  app::AppOptions options;
  options.assets = "/assets";
  options.settings = "/settings/settings.json";
  eng::web::restoreSettings(options.settings);
  app::registerTypes();
  static app::Bootstrap boot(options);  // the page's whole life
  if (!boot.loadStartScene()) return 2;
  eng::web::runWeb(boot.world(), {options.assets, options.settings, boot.sounds()});
  return 0;
}
