/*
 * Reads the resampler index from the first two arguments, falling back to 6 when they are absent,
 * not a number, or outside 0..13.
 */
#include "state/command_line.h"

#include "platform/text_file.h"

namespace state {

namespace {

constexpr int kDefaultResampler = 6;
constexpr int kLastResampler = 13;

} // namespace

int ResamplerIndexFromArgs(const QStringList& args)
{
    if (args.size() < 2 || args.at(0) != "/resampler")
        return kDefaultResampler;
    const auto index = platform::ParseInt(args.at(1));
    if (!index || *index < 0 || *index > kLastResampler)
        return kDefaultResampler;
    return *index;
}

} // namespace state
