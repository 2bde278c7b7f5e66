/*
 * Drives a run of the command-line tool from its arguments to the finished database.
 * ParseArguments turns the arguments into options; Run then loads the source, checks its content,
 * works out which persons are active, reports on the levels and writes the file, returning the
 * refusal code when loading, the checks or the write fail. One source object is passed through
 * these stages, and ActiveFlags changes it by adding credits and licences, so it has to come
 * before the write.
 */
#include "tools/dbgen/Generator.h"

#include <algorithm>
#include <vector>

#include "tools/dbgen/ContentCheck.h"
#include "tools/dbgen/DatabaseWriter.h"
#include "tools/dbgen/Diagnostics.h"
#include "tools/dbgen/LevelReport.h"
#include "tools/dbgen/PortraitCredits.h"
#include "tools/dbgen/PortraitFolder.h"
#include "tools/dbgen/PortraitManifest.h"
#include "tools/dbgen/SourceLoader.h"

namespace Kestrova::DbGen {

namespace {

constexpr std::string_view TOOL = "kestrova_dbgen";
constexpr std::string_view USAGE =
    "usage: kestrova_dbgen --source DIR --output FILE [--portraits DIR] [--manifest FILE] "
    "[--db-version TEXT] [--strict]\n";

// Prints the warnings in either case and returns true only if there are errors, so a source with
// warnings alone goes on.
bool Refuse(const Diagnostics& diagnostics, const GeneratorOptions& options, std::ostream& err) {
    for (const std::string& warning : diagnostics.warnings()) {
        err << "warning: " << warning << "\n";
    }
    if (!diagnostics.HasErrors()) {
        return false;
    }
    for (const std::string& error : diagnostics.errors()) {
        err << "error: " << error << "\n";
    }
    err << TOOL << ": " << diagnostics.errors().size() << " fault(s) in " << options.source.string()
        << ", no database written\n";
    return true;
}

// The build's portraits and their credits: the manifest lies with the pictures unless named.
std::vector<bool> ActiveFlags(QuizSource& source, const GeneratorOptions& options,
                              std::ostream& out, Diagnostics& diagnostics) {
    // A manifest named in the options wins over the one in the portrait folder. With neither
    // option the manifest is a default-constructed one.
    std::optional<std::filesystem::path> manifestPath = options.manifest;
    if (!manifestPath && options.portraits) {
        manifestPath = *options.portraits / PortraitManifest::FILE_NAME;
    }
    const PortraitManifest manifest =
        manifestPath ? PortraitManifest::Load(*manifestPath) : PortraitManifest();
    if (!options.portraits) {
        out << "no portrait folder given: every person with a credit in the manifest is active\n";
        // The null folder tells Apply not to ask for picture files; a credit alone then makes a
        // person active.
        return PortraitCredits::Apply(source, manifest, nullptr, out);
    }
    const PortraitFolder folder(*options.portraits);
    if (!folder.exists()) {
        diagnostics.Warning({options.portraits->string(), 0}, "",
                            "portrait folder does not exist: every person is inactive");
    }
    out << "portraits: " << folder.size() << " files in " << options.portraits->string() << "\n";
    return PortraitCredits::Apply(source, manifest, &folder, out);
}

}  // namespace

std::optional<GeneratorOptions> Generator::ParseArguments(std::span<const std::string_view> args,
                                                          std::ostream& err) {
    GeneratorOptions options;
    bool haveSource = false;
    bool haveOutput = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--strict") {
            options.strict = true;
            continue;
        }
        const bool takesValue = arg == "--source" || arg == "--output" || arg == "--portraits" ||
                                arg == "--manifest" || arg == "--db-version";
        // This bounds check must come before args[++i] below; an option in last place is reported
        // as missing its value.
        if (!takesValue || i + 1 >= args.size()) {
            err << TOOL << ": " << (takesValue ? "missing value for " : "unknown argument ") << arg
                << "\n"
                << USAGE;
            return std::nullopt;
        }
        // Steps past the value so that the loop does not read it as an option. A repeated option
        // overwrites the earlier value.
        const std::string value(args[++i]);
        if (arg == "--source") {
            options.source = value;
            haveSource = true;
        } else if (arg == "--output") {
            options.output = value;
            haveOutput = true;
        } else if (arg == "--portraits") {
            options.portraits = value;
        } else if (arg == "--manifest") {
            options.manifest = value;
        } else {
            // What is left here is --db-version, as takesValue admits five names and four are
            // handled above.
            options.version = value;
        }
    }
    if (!haveSource || !haveOutput) {
        err << USAGE;
        return std::nullopt;
    }
    return options;
}

int Generator::Run(const GeneratorOptions& options, std::ostream& out, std::ostream& err) {
    Diagnostics diagnostics;
    QuizSource source = SourceLoader::Load(options.source, diagnostics);
    if (Refuse(diagnostics, options, err)) {
        return EXIT_REFUSED;
    }
    // A second collection, so that warnings from loading are not printed again by the second
    // Refuse.
    Diagnostics content;
    ContentCheck::Run(source, options.strict, out, content);
    const std::vector<bool> active = ActiveFlags(source, options, out, content);
    // Needs the flags from ActiveFlags, paired with the persons by position.
    LevelReport::Print(source, active, options.strict, out, content);
    // Without strict the stages above add only warnings, so this call prints them and the run goes
    // on to write.
    if (Refuse(content, options, err)) {
        return EXIT_REFUSED;
    }
    std::string error;
    if (!DatabaseWriter::Write(source, active, options.version, options.output, error)) {
        err << TOOL << ": " << error << "\n";
        return EXIT_REFUSED;
    }
    out << "wrote " << options.output.string() << ": " << source.persons.size() << " persons, "
        << std::count(active.begin(), active.end(), true) << " active\n";
    return EXIT_WRITTEN;
}

}  // namespace Kestrova::DbGen
