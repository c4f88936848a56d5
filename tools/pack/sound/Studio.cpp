/*
 * Makes and converts sounds by running command-line programs that pass their results on through
 * files in a temporary folder. Most ways in end in `sox`, which brings any input to raw floats at
 * the clip's rate and the studio's channel count. `run` starts each program, waits for it and
 * searches its output for complaints, so the file it leaves can be read straight afterwards. The
 * file names are fixed and each call overwrites them, so one studio must not be used for two calls
 * at once.
 */
#include "sound/Studio.h"

#include "base/SourceError.h"
#include "base/Text.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pack {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// Only with a variable bit rate does sox write the header that tells a decoder which samples are padding.
constexpr const char* kMp3Quality = "-3.5";

/// The programs say these, and yet report success, when a tune is miswritten or an effect overloads.
constexpr const char* kComplaints[] = {"Error", "Warning", "error:", "clipped"};

// Raw samples have no header, so sox must be told their type, rate and channels ahead of the path,
// for input and output alike.
std::vector<std::string> rawFile(const std::string& path, int channels) {
    return {"-t", "f32", "-r", std::to_string(Clip::kSampleRate), "-c", std::to_string(channels), path};
}

} // namespace

Studio::Studio(int channels, std::string where) : channels_(channels), where_(std::move(where)) {
    // mkdtemp replaces the X's in place, hence the writable string. Each studio gets a folder of
    // its own, so several can use the same file names side by side.
    std::string pattern = (fs::temp_directory_path() / "velmira-sound-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        fail(pattern, "cannot be made");
    folder_ = pattern;
}

Studio::~Studio() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

Clip Studio::play(const fs::path& abcFile, const std::string& tune) const {
    const std::string midi = scratch("tune.mid");
    // Whether the file exists afterwards tells if the tune was found, so one from an earlier call
    // has to go first.
    fs::remove(midi);
    run({{"abc2midi", abcFile.string(), tune, "-o", midi}});
    if (!fs::exists(midi))
        fail(where_, "{} has no tune {}", abcFile.string(), tune);

    // Loaded this way, only the instruments that the tune uses are unpacked: a tenth of a second, not four.
    writeFile(scratch("setup"), fmt::format("load {} 0\n", kSoundFont));
    run({{"fluidsynth", "-n", "-i", "-q", "-f", scratch("setup")},
         {"-o", "synth.default-soundfont=", "-o", "synth.dynamic-sample-loading=1", "-o",
          "player.reset-synth=0"},
         {"-r", std::to_string(Clip::kSampleRate), "-O", "float", "-T", "raw", "-F", scratch("tune.raw"),
          midi}});
    // The raw file is read as stereo whatever the studio's channel count; sox converts it on the
    // way out.
    return sox(rawFile(scratch("tune.raw"), 2), "");
}

Clip Studio::speak(const std::string& line, const Voice& voice) const {
    run({{"flite", "-voice", "slt", "-t", line, "-o", scratch("line.wav")},
         {"--setf", fmt::format("int_f0_target_mean={}", voice.pitch)},
         {"--setf", fmt::format("int_f0_target_stddev={}", voice.range)},
         {"--setf", fmt::format("duration_stretch={}", voice.stretch)}});
    return sox({scratch("line.wav")}, "gain -6");
}

Clip Studio::synthesise(const std::string& arguments) const {
    // With -n there is no input file to take a rate from, so it is given here.
    return sox({"-r", std::to_string(Clip::kSampleRate), "-n"}, "synth " + arguments);
}

Clip Studio::process(const Clip& clip, const std::string& effects) const {
    return sox(stored(clip), effects);
}

std::string Studio::encode(const Clip& clip) const {
    // `stored` writes the clip to disk while this list is being built, before sox starts.
    run({{"sox", "-R", "-D"}, stored(clip), {"-C", kMp3Quality, scratch("sound.mp3")}});
    return readFile(scratch("sound.mp3"));
}

// The order is fixed by sox's command line: global options, input, output, then effects.
Clip Studio::sox(const Words& input, const std::string& effects) const {
    // -R gives the same noise every time.
    run({{"sox", "-R", "-D"}, input, rawFile(scratch("out.raw"), channels_), split(effects)});
    return Clip(channels_, readFile(scratch("out.raw")));
}

Studio::Words Studio::stored(const Clip& clip) const {
    writeFile(scratch("in.raw"), clip.rawSamples());
    return rawFile(scratch("in.raw"), channels_);
}

// The groups of words are joined into one argument list. It points into the strings of `command`,
// which outlive the call, and ends with the null pointer that posix_spawnp requires.
void Studio::run(const std::vector<Words>& command) const {
    std::vector<char*> arguments;
    for (const Words& words : command) {
        for (const std::string& word : words)
            arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);

    const std::string log = scratch("log");
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    // These actions run in order: standard output is opened on the log first, and standard error
    // then joins it. Truncating keeps the words of an earlier program from being blamed on this
    // one.
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // The error is returned, not left in errno.
    const int error = posix_spawnp(&child, arguments[0], &redirection, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (error != 0)
        fail(where_, "cannot run {}; see packages.txt", arguments[0]);

    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    bool failed = waitpid(child, &status, 0) != child || status != 0;
    // The log is read after a success too, as a complaint in it counts as a failure.
    const std::string said = readFile(log);
    for (const char* complaint : kComplaints)
        failed |= said.find(complaint) != said.npos;
    if (failed)
        fail(where_, "{} says: {}", arguments[0], said);
}

} // namespace pack
