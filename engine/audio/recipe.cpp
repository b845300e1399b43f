/*
 * Evaluates a parsed Recipe over time and loads one from disk. loadRecipe reads the text, parses
 * the JSON and hands the document to parseRecipe, turning read and JSON errors into exceptions
 * that begin with the file name. The curve and envelope functions are pure, so a sample's value
 * depends only on its time within the voice.
 */
#include "engine/audio/recipe.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/json/bounded_read.hpp"
#include "engine/platform/asset_files.hpp"

namespace eng::audio {

double Curve::at(double seconds) const {
  // Values between points follow a constant ratio: from 440 at 0 s to 880 at 1 s, 0.5 s gives 440
  // * 2^0.5, about 622. Two points at one time make a jump and never divide by zero, since the
  // search has already passed that time.
  if (seconds <= points.front().time) return points.front().value;
  for (size_t i = 1; i < points.size(); ++i) {
    const Point& a = points[i - 1];
    const Point& b = points[i];
    if (seconds < b.time) {
      double x = (seconds - a.time) / (b.time - a.time);
      return a.value * std::pow(b.value / a.value, x);
    }
  }
  return points.back().value;
}

double Envelope::attackTime() const { return std::max(attack, kShortestEdge); }

// Dropping to a lower sustain level is an edge too.
double Envelope::decayTime() const { return sustain < 1 ? std::max(decay, kShortestEdge) : decay; }

double Envelope::releaseTime() const { return std::max(release, kShortestEdge); }

namespace {

// Falls from 1 to 0 over x in 0..1, quickly at first like a struck bar.
double decayCurve(double x) {
  constexpr double k = 5.0;
  // Subtracting exp(-k) and rescaling makes the curve reach exactly 0 at x = 1; halfway it is
  // already down to about 0.076.
  return (std::exp(-k * x) - std::exp(-k)) / (1.0 - std::exp(-k));
}

}  // namespace

double Envelope::level(double seconds, double held) const {
  auto heldLevel = [this](double t) {
    if (t < attackTime()) return t / attackTime();
    if (t < attackTime() + decayTime()) return sustain + (1.0 - sustain) * decayCurve((t - attackTime()) / decayTime());
    return sustain;
  };
  if (seconds < 0) return 0;
  if (seconds < held) return heldLevel(seconds);
  // The release starts from the level reached at `held`, so a note let go halfway through its
  // attack fades from 0.5 instead of jumping to full level.
  double released = (seconds - held) / releaseTime();
  return released < 1 ? heldLevel(held) * (1.0 - released) : 0;
}

double Envelope::soundingTime(double held) const {
  double struck = attackTime() + decayTime();
  return sustain == 0 && held >= struck ? struck : held + releaseTime();
}

Recipe loadRecipe(const std::filesystem::path& file) {
  std::string text;
  if (std::string error = assetFiles().read(file, text); !error.empty())
    throw std::runtime_error(file.string() + ": " + error);
  ParsedJson parsed = parseJson(text);
  if (!parsed.error.empty())
    throw std::runtime_error(file.string() + ": " + parsed.error + (parsed.detail.empty() ? "" : ": " + parsed.detail));
  return parseRecipe(parsed.doc, file.string());
}

double durationOf(const Recipe& recipe) {
  if (recipe.duration) return *recipe.duration;
  double end = recipe.loop ? recipe.patternLength : 0;
  for (const Voice& voice : recipe.voices) end = std::max(end, recipe.loop ? voice.heldEnd() : voice.end());
  return end;
}

bool isLooping(const Recipe& recipe) { return recipe.loop; }

}  // namespace eng::audio
