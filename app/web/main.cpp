// spotless in the browser: the same start-up as the desktop's, on the
// assets packed into the page (the sprites fetched as scenes need them),
// its settings kept in the browser's local storage, played on the page's
// canvas.
#include <string>

#include "app/about.hpp"
#include "app/bootstrap.hpp"
#include "engine/backends/web/web_app.hpp"

int main() {
  app::AppOptions options;
  options.assets = "/assets";
  options.settings = "/settings/settings.json";
  eng::web::restoreSettings(options.settings);
  app::registerTypes();
  // Each scene's art is fetched as the game names the scene; the first
  // scene's comes inside the page. This look ahead tells no faults: a bad
  // scene file is told as it loads.
  static eng::Log aheadLog;
  static eng::web::SceneArtFetch art(options.assets / "sprites",
                                     [folders = app::sceneFoldersOf(options)](const std::string& scene) {
                                       return folders.sprites(scene, aheadLog);
                                     });
  static app::Bootstrap boot(options);  // the page's whole life
  if (!boot.loadStartScene()) return 2;
  eng::web::runWeb(boot.world(), {options.assets, options.settings, boot.sounds(), &art, std::string(app::kStoreId)});
  return 0;
}
