/*
 * Builds a help file by one of two ways chosen by the project's kind: TXT bytes go to the sink
 * unchanged, RTF lines go through buildRtfHelp() with topic files put in. Both ways report through
 * HelpBuildResult, whose status stays Ok unless a step fails.
 */
#include "helpbuild.h"

#include "helpformat/topicpath.h"

namespace helpformat {

namespace {

std::filesystem::path topicFile(const HelpBuildSources &sources, std::string_view line)
{
    return topicFilePath(sources.projectFile, sources.decodePath(line));
}

HelpBuildResult copied(const HelpBuildSources &sources, const OutputSink &write)
{
    HelpBuildResult result;
    if (!write(sources.projectBytes))
        result.status = HelpBuildResult::Status::OutputFailed;
    return result;
}

HelpBuildResult spliced(const HelpBuildSources &sources, const OutputSink &write)
{
    // Lets buildRtfHelp() work with raw path lines alone; decoding and the project's folder come
    // in here.
    const auto readSource = [&sources](const std::string &line) {
        return sources.readTopic(topicFile(sources, line));
    };
    const StreamedBuildResult built
        = buildRtfHelp(splitLines(sources.projectBytes), readSource, write);

    HelpBuildResult result;
    switch (built.status) {
    case StreamedBuildResult::Status::Ok:
        break;
    case StreamedBuildResult::Status::SourceUnreadable:
        result.status = HelpBuildResult::Status::SourceUnreadable;
        // failedPath is the undecoded path line, so it is resolved again the way readSource did
        // it, to name the same file.
        result.failedFile = topicFile(sources, built.failedPath);
        result.failedLine = built.failedLine;
        break;
    case StreamedBuildResult::Status::OutputFailed:
        result.status = HelpBuildResult::Status::OutputFailed;
        break;
    }
    return result;
}

} // namespace

HelpBuildResult buildHelpFile(const HelpBuildSources &sources, const OutputSink &write)
{
    return isTxt(sources.kind) ? copied(sources, write) : spliced(sources, write);
}

} // namespace helpformat
