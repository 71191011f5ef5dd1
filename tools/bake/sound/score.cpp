/*
 * Turns a sound's document into a flat list of timed notes. ReadScore settles the length of a
 * beat, then ReadTrack flattens each track into steps, joins held ones and passes each chord to
 * AddChord, which appends a note for each pitch. Times come out in seconds, pitches in semitones.
 */
#include "bake/sound/score.h"

#include <cctype>
#include <sstream>

namespace Bake {
namespace {

constexpr double s_defaultLevel = -18;
constexpr double s_defaultReverb = 0.15;

double ReadNumber(const Value& map, std::string_view key, double fallback, double min, double max) {
  const double number = map.NumberOr(key, fallback);
  // The fallback is checked as well, so it has to lie within the range: the error takes its place
  // from the key, which may be absent.
  if (number < min || number > max) {
    throw ContentError(map.Get(key).At, "'{}' must lie between {} and {}", key, min, max);
  }
  return number;
}

double ReadPitch(const std::string& name, const Place& at) {
  // A letter's position is its semitone above C, with blanks for the black keys. A4 gives 12 * (4
  // + 1) + 9 = 69, and Bb3 gives 12 * (3 + 1) + 11 - 1 = 58.
  constexpr std::string_view octave = "C D EF G A B";
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  if (!(name.size() == 2 || sharp || flat) || octave.find(name[0]) == octave.npos ||
      !std::isdigit(static_cast<unsigned char>(name.back()))) {
    throw ContentError(at, "'{}' is not a note", name);
  }
  return 12 * (name.back() - '0' + 1) + static_cast<int>(octave.find(name[0])) + sharp - flat;
}

struct Step {
  std::string Text;
  Place At;
};

// Lists may nest, so that a phrase can be repeated through an anchor.
void ReadSteps(const Value& notes, std::vector<Step>& steps) {
  if (notes.Is<Value::List>()) {
    for (const Value& phrase : notes.Items) ReadSteps(phrase, steps);
    return;
  }
  std::istringstream words(notes.Text());
  for (std::string word; words >> word;) {
    // A bar line takes no time, so it must not become a step.
    if (word != "|") steps.push_back({word, notes.At});
  }
}

// `note` is a copy that brings the voice and timing shared by the chord. Before transposing,
// "C4+E4>G4" gives a steady 60 and a glide from 64 to 67.
void AddChord(const Step& step, Note note, double transpose, std::vector<Note>& notes) {
  std::istringstream names(step.Text);
  for (std::string name; std::getline(names, name, '+');) {
    const std::size_t glide = name.find('>');
    note.Pitch = ReadPitch(name.substr(0, glide), step.At) + transpose;
    note.EndPitch =
        glide == name.npos ? note.Pitch : ReadPitch(name.substr(glide + 1), step.At) + transpose;
    notes.push_back(note);
  }
}

void ReadTrack(const Value& track, double beat, double transpose, std::vector<Note>& notes) {
  track.AllowOnly({"instrument", "notes", "start", "step", "swing", "repeat", "volume", "pan"});
  const Value& instrument = track.Get("instrument");
  Note note{.Voice = FindInstrument(instrument.Text()),
            .Volume = ReadNumber(track, "volume", 1, 0.001, 10),
            .Pan = ReadNumber(track, "pan", 0, -1, 1)};
  if (!note.Voice) throw ContentError(instrument.At, "unknown instrument '{}'", instrument.Text());

  std::vector<Step> steps;
  const int repeat = static_cast<int>(ReadNumber(track, "repeat", 1, 1, 256));
  // Repeats are laid end to end before timing, so with an odd number of steps the swing falls on
  // other notes in the next round.
  for (int i = 0; i < repeat; ++i) ReadSteps(track.Get("notes"), steps);

  const double start = ReadNumber(track, "start", 0, 0, 1024);
  const double stepBeats = ReadNumber(track, "step", 1, 0.001, 16);
  const double swing = ReadNumber(track, "swing", 0, 0, 0.5);
  // Odd steps come late by the swing: with start 0, step 0.5, swing 0.2 and a beat of 0.5 s, step
  // 3 falls at 3.2 * 0.5 * 0.5 = 0.8 s. A swing of at most 0.5 keeps the steps in order.
  const auto timeOf = [&](std::size_t index) {
    return (start + (static_cast<double>(index) + (index % 2 ? swing : 0)) * stepBeats) * beat;
  };

  for (std::size_t first = 0, next = 0; first < steps.size(); first = next) {
    // Each "-" lengthens what stands before it: in "C4 - . E4", C4 lasts two steps and the rest
    // takes the third. A "-" at the very start has nothing to lengthen and fails in ReadPitch.
    next = first + 1;
    while (next < steps.size() && steps[next].Text == "-") ++next;
    note.Start = timeOf(first);
    note.Length = timeOf(next) - note.Start;
    if (steps[first].Text != ".") AddChord(steps[first], note, transpose, notes);
  }
}

}  // namespace

Score ReadScore(const Value& document) {
  document.AllowOnly({"tempo", "loop", "level", "reverb", "transpose", "tracks"});
  // Seconds in a beat, 0.5 at tempo 120. Without a tempo it is 1, so beats can be read as seconds.
  const double beat = 60 / ReadNumber(document, "tempo", 60, 20, 400);
  Score score{.Level = ReadNumber(document, "level", s_defaultLevel, -60, 0),
              .Reverb = ReadNumber(document, "reverb", s_defaultReverb, 0, 1)};
  if (document.Find("loop")) score.LoopLength = ReadNumber(document, "loop", 1, 0.1, 1024) * beat;

  const double transpose = ReadNumber(document, "transpose", 0, -36, 36);
  for (const Value& track : document.Get("tracks").Elements()) {
    ReadTrack(track, beat, transpose, score.Notes);
  }
  if (score.Notes.empty()) throw ContentError(document.At, "a sound needs at least one note");
  return score;
}

}  // namespace Bake
