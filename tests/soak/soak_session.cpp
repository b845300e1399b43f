// Writes one random session script for the soak (scripts/soak.sh): a player
// who presses, drags and lets go anywhere, taps things by name, presses the
// back key, waits, jumps between every scene of the build list and writes
// settings, EVENTS lines in all, the same for the same SEED.
//   soak_session SEED EVENTS --scenes NAME... [--tap NAME...]
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Names {
  std::vector<std::string> scenes, taps;
};

Names readNames(int argc, char** argv) {
  Names names;
  std::vector<std::string>* into = nullptr;
  for (int i = 3; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--scenes")
      into = &names.scenes;
    else if (arg == "--tap")
      into = &names.taps;
    else if (into)
      into->emplace_back(arg);
  }
  return names;
}

const char* const kPrefKeys[] = {"Level1Lock", "Level2Lock", "Level3Lock", "Level4Lock", "Level5Lock",
                                 "Level6Lock", "soundBtn",   "volumeBtn",  "coins"};
const long long kPrefValues[] = {0, 1, 2, -1, 2147483647, -2147483648LL};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: soak_session SEED EVENTS --scenes NAME... [--tap NAME...]\n");
    return 2;
  }
  const unsigned long long seed = std::strtoull(argv[1], nullptr, 10);
  const long events = std::strtol(argv[2], nullptr, 10);
  const Names names = readNames(argc, argv);
  if (names.scenes.empty()) return 2;

  std::mt19937_64 random(seed);
  auto pick = [&](auto& list) -> const auto& { return list[random() % std::size(list)]; };
  auto coordinate = [&](double half) { return std::uniform_real_distribution<double>(-half, half)(random); };
  std::printf("seed %llu\n", seed);
  bool held = false;
  for (long i = 0; i < events; ++i) {
    // Per mille. A tap on a name the current scene lacks ends the session, so
    // taps are rare; an action the pointer's state does not allow is a frame.
    int roll = int(random() % 1000);
    if (roll < 30) {
      std::printf("load %s\n", pick(names.scenes).c_str());
    } else if (roll < 200 && !held) {
      std::printf("press %.3f %.3f\n", coordinate(10), coordinate(6));
      held = true;
    } else if (roll >= 200 && roll < 450 && held) {
      std::printf("drag %.3f %.3f %d\n", coordinate(10), coordinate(6), int(random() % 20) + 1);
    } else if (roll >= 450 && roll < 550 && held) {
      std::printf("release\n");
      held = false;
    } else if (roll >= 550 && roll < 552 && !names.taps.empty() && !held) {
      std::printf("tap \"%s\"\n", pick(names.taps).c_str());
    } else if (roll >= 552 && roll < 580) {
      std::printf("escape\n");
    } else if (roll >= 580 && roll < 620) {
      std::printf("pref %s %lld\n", pick(kPrefKeys), pick(kPrefValues));
    } else if (roll >= 620 && roll < 700) {
      std::printf("wait %.2f\n", double(random() % 300) / 100);
    } else {
      std::printf("frame %d\n", int(random() % 30) + 1);
    }
  }
  return 0;
}
