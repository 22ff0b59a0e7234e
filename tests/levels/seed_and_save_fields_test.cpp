/*
 * Tests for the seed field and the save-file fields. ParseSeedText accepts only ASCII digit
 * strings whose value fits a non-negative int. DrawFullRangeSeed draws one value from the platform
 * generator. TicksToSeconds shows a tick count as whole seconds. RecordFromFields builds a
 * TSaveRecord only when all four text fields are digits that fit. CustomSaveBase derives a save
 * slot name from a custom level file name.
 */
#include "levels/random_seed.h"
#include "levels/save_editing.h"
#include "levels/seed_text.h"
#include "platform/random.h"

#include <QString>

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

TEST(SeedText, AcceptsDigitStringsUpToTheLargestSeed)
{
    // Leading zeros are allowed however many there are, but the value must not exceed 2147483647.
    // One more than that, or a twenty-digit value, gives no seed.
    const struct
    {
        const char* text;
        std::optional<int> seed;
    } cases[] = {
        {"1", 1},
        {"0012", 12},
        {"0", 0},
        {"777", 777},
        {"2147483647", 2147483647},
        {"000000000002147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {" 12", std::nullopt},
        {"-5", std::nullopt}, // a hand-edited negative seed is refused until a new one is typed
        {"+5", std::nullopt},
        {"\xd9\xa3", std::nullopt}, // an Arabic-Indic digit is no ASCII digit
    };
    for (const auto& c : cases)
        EXPECT_EQ(levels::ParseSeedText(QString::fromUtf8(c.text)), c.seed)
            << "text=\"" << c.text << "\"";
}

TEST(SeedText, GeneratedSeedsCoverTheWholeRangeFromOneGeneratorStep)
{
    // The public constants of the generator: seed := seed * 134775813 + 1 (mod 2^32); a draw with
    // count 2^31 is the high 32 bits of 2^31 times the new seed.
    for (const std::uint32_t seed : {0u, 1u, 777u, 0x7fffffffu, 0x80000000u, 0xffffffffu})
    {
        // The test sets the shared generator state before each draw, so the expected value follows
        // from the seed alone.
        platform::RandSeed = seed;
        const std::uint32_t next = seed * 134775813u + 1u;
        // Shifting 2^31 times next right by 32 bits is next >> 1, so the draw always lies in
        // 0..2147483647. For example, seed 1 gives next 134775814 and a draw of 67387907, which
        // ParseSeedText accepts.
        const int expected = static_cast<int>((std::uint64_t{1} << 31) * next >> 32);
        EXPECT_EQ(levels::DrawFullRangeSeed(), expected) << "seed=" << seed;
        EXPECT_EQ(platform::RandSeed, next) << "seed=" << seed;
        EXPECT_TRUE(levels::ParseSeedText(QString::number(expected)).has_value());
    }
}

TEST(SaveFields, TicksShowAsWholeSecondsWithHalvesToEven)
{
    // Round-to-nearest makes nearbyint send halves to the even neighbour, which is the rule
    // TicksToSeconds is checked against at 12 ticks per second.
    std::fesetround(FE_TONEAREST);
    for (int ticks = 0; ticks <= 3000; ++ticks)
    {
        const int expected = static_cast<int>(std::nearbyint(ticks / 12.0));
        ASSERT_EQ(levels::TicksToSeconds(static_cast<quint16>(ticks)), expected)
            << "ticks=" << ticks;
    }
    // 125/12 is about 10.42, giving 10; 126/12 is exactly 10.5, which rounds to even and gives 10;
    // 138/12 is 11.5, which gives 12.
    EXPECT_EQ(levels::TicksToSeconds(125), 10);
    EXPECT_EQ(levels::TicksToSeconds(126), 10);
    EXPECT_EQ(levels::TicksToSeconds(138), 12);
    EXPECT_EQ(levels::TicksToSeconds(719), 60); // the game's fresh level shows 60 seconds
}

TEST(SaveFields, OnlyDigitsThatFitTheFileMakeARecord)
{
    // Fields are minutes, seconds, level and energy. RemainingTicks is seconds times 12: 50 gives
    // 600, and 5461 gives 65532, the largest that fits in 16 bits.
    const struct
    {
        levels::SaveFields fields;
        bool valid;
        state::TSaveRecord record;
    } cases[] = {
        {{"60", "60", "1", "3"}, true, {60, 720, 1, 3}},
        {{"60", "50", "1", "3"}, true, {60, 600, 1, 3}},
        {{"0060", "0", "012", "3"}, true, {60, 0, 12, 3}},
        {{"65535", "5461", "99", "0"}, true, {65535, 65532, 99, 0}},
        {{"70000", "0", "1", "3"}, false, {}}, // would wrap to 4464
        {{"60", "5462", "1", "3"}, false, {}}, // 65544 ticks do not fit
        {{"", "0", "1", "3"}, false, {}},
        {{"60", "", "1", "3"}, false, {}},
        {{"60", "0", "", "3"}, false, {}},
        {{"60", "0", "1", ""}, false, {}},
        {{"6O", "0", "1", "3"}, false, {}},
        {{"60", "-1", "1", "3"}, false, {}},
        {{"60", "0", "1", "3 "}, false, {}},
        {{"60", "0", "00000000000000000001", "3"}, true, {60, 0, 1, 3}},
    };
    for (const auto& c : cases)
    {
        const auto record = levels::RecordFromFields(c.fields);
        const std::string row = (c.fields.minutes + "/" + c.fields.seconds + "/" + c.fields.level +
                                 "/" + c.fields.energy)
                                    .toStdString();
        ASSERT_EQ(record.has_value(), c.valid) << row;
        if (!record)
            continue;
        EXPECT_EQ(record->RemainingMinutes, c.record.RemainingMinutes) << row;
        EXPECT_EQ(record->RemainingTicks, c.record.RemainingTicks) << row;
        EXPECT_EQ(record->Level, c.record.Level) << row;
        EXPECT_EQ(record->Energy, c.record.Energy) << row;
    }
}

// The name is lower-cased and cut at the first ".dat" in any letter case, so "a.dat.dat" keeps
// only "a".
TEST(SaveFields, CustomLevelSaveSlotIsTheLowerCaseNameUpToItsFirstDat)
{
    EXPECT_EQ(levels::CustomSaveBase("My Level.DAT"), "my level");
    EXPECT_EQ(levels::CustomSaveBase("a.dat.dat"), "a");
    EXPECT_EQ(levels::CustomSaveBase("COPY_abcd.dat"), "copy_abcd");
}

} // namespace
