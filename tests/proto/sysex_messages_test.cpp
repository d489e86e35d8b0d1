#include <gtest/gtest.h>

#include "midi/SysexMessages.h"

using vx::Bytes;
namespace sx = vx::sysex;

TEST(SysexHeader, CarriesTheChannelMaskedToFourBits)
{
    struct Case { std::int64_t channel; std::uint8_t byte2; };
    for (const Case c : {Case{0, 0x30}, Case{5, 0x35}, Case{15, 0x3F}, Case{200, 0x38}, Case{-1, 0x3F}}) {
        const auto h = vx::SHEAD(c.channel);
        EXPECT_EQ(Bytes(h.begin(), h.end()), (Bytes{0xF0, 0x42, c.byte2, 0x00, 0x01, 0x18}))
            << "channel " << c.channel;
    }
}

TEST(SysexRequest, BuildsEveryRequestOfTheCatalogue)
{
    struct Case { std::int64_t type, n, channel; Bytes expected; };
    const Case cases[] = {
        {16, 0, 0, {0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x10, 0xF7}},
        {14, 0, 3, {0xF0, 0x42, 0x33, 0x00, 0x01, 0x18, 0x0E, 0xF7}},
        {28, 0, 0, {0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x1C, 0x00, 0x00, 0xF7}},
        {28, 200, 0, {0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x1C, 0x48, 0x01, 0xF7}},
        {28, 299, 15, {0xF0, 0x42, 0x3F, 0x00, 0x01, 0x18, 0x1C, 0x2B, 0x02, 0xF7}},
        {17, 128, 0, {0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x11, 0x00, 0x01, 0xF7}},
    };
    for (const auto& c : cases) {
        const auto m = sx::request(c.type, c.n, c.channel);
        ASSERT_TRUE(m.has_value()) << c.type;
        EXPECT_EQ(*m, c.expected) << "type " << c.type << " n " << c.n;
    }
}

TEST(SysexRequest, RefusesUnknownTypesAndProgramNumbersOutsideTheBank)
{
    EXPECT_FALSE(sx::request(0, 0, 0));
    EXPECT_FALSE(sx::request(0x40, 0, 0));
    EXPECT_FALSE(sx::request(28, 300, 0));
    EXPECT_FALSE(sx::request(28, -1, 0));
    EXPECT_FALSE(sx::request(17, 100000, 0));
}

TEST(SysexValueField, Encodes21BitTwosComplement)
{
    struct Case { std::int64_t value; std::array<std::uint8_t, 3> field; };
    const Case cases[] = {
        {0, {0x00, 0x00, 0x00}},    {24, {0x18, 0x00, 0x00}},   {127, {0x7F, 0x00, 0x00}},
        {300, {0x2C, 0x02, 0x00}},  {1023, {0x7F, 0x07, 0x00}}, {32767, {0x7F, 0x7F, 0x01}},
        {-1, {0x7F, 0x7F, 0x7F}},   {-24, {0x68, 0x7F, 0x7F}},  {-100, {0x1C, 0x7F, 0x7F}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sx::valueField(c.value), c.field) << c.value;
}

TEST(SysexValueField, ReceivedValuesAreNegativeOnlyWithBit20)
{
    struct Case { std::int64_t field, value; };
    for (const Case c : {Case{300, 300}, Case{1023, 1023}, Case{1024, 1024}, Case{32767, 32767},
                         Case{0xFFFFF, 0xFFFFF}, Case{0x100000, -0x100000}, Case{0x1FFFFF, -1},
                         Case{0x1FC000, -16384}, Case{0x1FFF80, -128}}) {
        EXPECT_EQ(sx::signedValue(c.field), c.value) << c.field;
    }
    // Every value a program parameter can hold travels and comes back unchanged.
    for (std::int64_t v = -100; v <= 32767; ++v) {
        const auto f = sx::valueField(v);
        EXPECT_EQ(sx::signedValue(f[0] + 128 * f[1] + 16384 * f[2]), v);
    }
}

TEST(SysexParamChange, MatchesThePinnedExample)
{
    EXPECT_EQ(sx::paramChange(2, 13, -24, 0),
              (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x41, 0x02, 0x00, 0x0D, 0x00, 0x68, 0x7F, 0x7F, 0xF7}));
    const Bytes big = sx::paramChange(3, 133, 32767, 15);
    EXPECT_EQ(big, (Bytes{0xF0, 0x42, 0x3F, 0x00, 0x01, 0x18, 0x41, 0x03, 0x00, 0x05, 0x01, 0x7F, 0x7F, 0x01, 0xF7}));
}

TEST(SysexParamChange, NeverCarriesAByteAbove7FInside)
{
    for (std::int64_t v : {-5000000LL, -1LL, 0x7FFFFFFFLL, 1LL << 40})
        for (std::int64_t id : {-1LL, 0LL, 99999LL}) {
            const Bytes m = sx::paramChange(id, id, v, 99);
            ASSERT_EQ(m.size(), sx::kParamChangeSize);
            for (std::size_t i = 1; i + 1 < m.size(); ++i)
                EXPECT_LT(m[i], 0x80) << "byte " << i;
        }
}

TEST(SysexArpStep, SendsOneStepAsItsOwnSubId)
{
    EXPECT_EQ(sx::arpStep(8, 11, 0, 1, 0),
              (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x41, 0x08, 0x00, 0x0B, 0x00, 0x01, 0x00, 0x00, 0xF7}));
    EXPECT_EQ(sx::arpStep(8, 11, 7, 0, 0),
              (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x41, 0x08, 0x00, 0x12, 0x00, 0x00, 0x00, 0x00, 0xF7}));
}

TEST(SysexProgramSelect, SplitsBankAndProgram)
{
    struct Case { std::int64_t n; std::uint8_t bank, prog; };
    for (const Case c : {Case{0, 0, 1}, Case{99, 0, 100}, Case{104, 1, 5}, Case{209, 2, 10}, Case{299, 2, 100}}) {
        const auto m = sx::programSelect(c.n, 0);
        EXPECT_EQ(Bytes(m[0].view().begin(), m[0].view().end()), (Bytes{0xB0, 0x00, 0x00}));
        EXPECT_EQ(Bytes(m[1].view().begin(), m[1].view().end()), (Bytes{0xB0, 0x20, c.bank}));
        EXPECT_EQ(Bytes(m[2].view().begin(), m[2].view().end()), (Bytes{0xC0, c.prog}));
    }
    EXPECT_EQ(sx::programSelect(5, 9)[2].bytes[0], 0xC9);
}

TEST(SysexChannelSetting, SendsNrpnOnTheOldChannelThenDataEntryOnAll)
{
    const auto sixteen = sx::channelSetting(4, 16);
    ASSERT_EQ(sixteen.size(), 36u);
    EXPECT_EQ(sixteen[0].bytes, (std::array<std::uint8_t, 3>{0xB4, 0x63, 0x03}));
    EXPECT_EQ(sixteen[1].bytes, (std::array<std::uint8_t, 3>{0xB4, 0x62, 0x02}));
    EXPECT_EQ(sixteen[2].bytes, (std::array<std::uint8_t, 3>{0xB4, 0x06, 0x00}));
    EXPECT_EQ(sixteen[3].bytes, (std::array<std::uint8_t, 3>{0xB4, 0x26, 16}));
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(sixteen[4 + 2 * k].bytes, (std::array<std::uint8_t, 3>{std::uint8_t(0xB0 + k), 0x06, 0x00}));
        EXPECT_EQ(sixteen[5 + 2 * k].bytes, (std::array<std::uint8_t, 3>{std::uint8_t(0xB0 + k), 0x26, 16}));
    }
    const auto zero = sx::channelSetting(0, 0);
    ASSERT_EQ(zero.size(), 38u);
    // Channel 0 gets the pair twice in a row, every other channel once.
    EXPECT_EQ(zero[4].bytes, zero[6].bytes);
    EXPECT_EQ(zero[5].bytes, zero[7].bytes);
    EXPECT_EQ(zero[8].bytes[0], 0xB1);
}

TEST(SysexPieces, CutsLongMessagesInto256BytePieces)
{
    struct Case { std::size_t length; std::vector<std::size_t> sizes; };
    for (const Case& c : {Case{6, {6}}, Case{256, {256}}, Case{257, {256, 1}}, Case{374, {256, 118}},
                          Case{376, {256, 120}}, Case{0, {}}}) {
        Bytes m(c.length, 0x11);
        std::vector<std::size_t> sizes;
        for (auto p : sx::pieces(m, 256))
            sizes.push_back(p.size());
        EXPECT_EQ(sizes, c.sizes) << c.length;
    }
}

TEST(SysexParse, TellsIdentityRepliesAndHeaders)
{
    const Bytes reply{0xF0, 0x7E, 0x05, 0x06, 0x02, 0x42, 0x18, 0x00, 0xF7};
    EXPECT_TRUE(sx::isIdentityReply(reply));
    const auto r = sx::parseIdentityReply(reply);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isVortalux);
    EXPECT_EQ(r->channel, 5);

    const Bytes other{0xF0, 0x7E, 0x05, 0x06, 0x02, 0x41, 0x18, 0xF7};
    EXPECT_FALSE(sx::parseIdentityReply(other)->isVortalux);

    Bytes wide = reply;
    wide[2] = 0x7F;   // a device number that is no channel
    EXPECT_TRUE(sx::parseIdentityReply(wide)->isVortalux);
    EXPECT_FALSE(sx::parseIdentityReply(wide)->channel.has_value());

    EXPECT_FALSE(sx::parseIdentityReply(Bytes{0xF0, 0x7E, 0x05, 0x06, 0xF7}));
    EXPECT_FALSE(sx::parseIdentityReply(Bytes{0xF0, 0x7E, 0x05, 0x06, 0x02, 0x42}));

    EXPECT_EQ(sx::functionByte(Bytes{0xF0, 0x42, 0x3A, 0x00, 0x01, 0x18, 0x23, 0xF7}), 0x23);
    EXPECT_FALSE(sx::functionByte(Bytes{0xF0, 0x43, 0x30, 0x00, 0x01, 0x18, 0x23, 0xF7}));
    EXPECT_FALSE(sx::functionByte(Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x19, 0x23, 0xF7}));
    EXPECT_FALSE(sx::functionByte(Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18}));
}

TEST(SysexParse, ReadsParameterChangesAndRefusesShortOnes)
{
    const Bytes m{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x41, 0x03, 0x00, 0x05, 0x01, 0x7F, 0x7F, 0x7F, 0xF7};
    const auto r = sx::parseParamChange(m);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, 3);
    EXPECT_EQ(r->subId, 133);
    EXPECT_EQ(r->value, 2097151);
    EXPECT_FALSE(sx::parseParamChange(std::span(m).first(14)));
    Bytes bad = m;
    bad[12] = 0x80;
    EXPECT_FALSE(sx::parseParamChange(bad));
}

TEST(SysexParse, ReadsTheProgramNumberOfWholeProgramDumpsOnly)
{
    Bytes dump(376, 0);
    dump[0] = 0xF0;
    dump[7] = 0x2B;
    dump[8] = 0x02;
    dump[375] = 0xF7;
    EXPECT_EQ(sx::programDumpNumber(dump), 299);
    dump.pop_back();
    EXPECT_FALSE(sx::programDumpNumber(dump));
}

TEST(SysexProgramDump, BuildsBothFormsAroundThePackedPayload)
{
    Bytes packed(366);
    for (std::size_t i = 0; i < packed.size(); ++i)
        packed[i] = static_cast<std::uint8_t>(i % 128);

    const Bytes edit = sx::editProgramDump(packed, 0x15);
    ASSERT_EQ(edit.size(), 374u);
    EXPECT_EQ(Bytes(edit.begin(), edit.begin() + 7), (Bytes{0xF0, 0x42, 0x35, 0x00, 0x01, 0x18, 0x40}));
    EXPECT_EQ(edit.back(), 0xF7);

    const Bytes numbered = sx::numberedProgramDump(packed, 299, 3);
    ASSERT_EQ(numbered.size(), 376u);
    EXPECT_EQ(Bytes(numbered.begin(), numbered.begin() + 9),
              (Bytes{0xF0, 0x42, 0x33, 0x00, 0x01, 0x18, 0x4C, 299 % 128, 299 / 128}));
    EXPECT_EQ(sx::programDumpNumber(numbered), 299);

    for (const Bytes& dump : {edit, numbered}) {
        const auto payload = sx::programDumpPayload(dump);
        ASSERT_TRUE(payload);
        EXPECT_EQ(Bytes(payload->begin(), payload->end()), packed);
    }
    EXPECT_TRUE(sx::isWholeProgramDump(edit, false));
    EXPECT_TRUE(sx::isWholeProgramDump(numbered, true));
    EXPECT_FALSE(sx::isWholeProgramDump(edit, true));
    EXPECT_FALSE(sx::isWholeProgramDump(numbered, false));
    EXPECT_TRUE(sx::announcesProgramDump(numbered));
    EXPECT_FALSE(sx::announcesProgramDump(edit));
}

TEST(SysexProgramDump, RefusesWhatCannotBeADump)
{
    const Bytes packed(366, 0);
    EXPECT_TRUE(sx::editProgramDump(Bytes(365, 0), 0).empty());
    EXPECT_TRUE(sx::numberedProgramDump(Bytes(367, 0), 0, 0).empty());
    EXPECT_TRUE(sx::numberedProgramDump(packed, 300, 0).empty());
    EXPECT_TRUE(sx::numberedProgramDump(packed, -1, 0).empty());
    for (std::size_t size : {0u, 7u, 373u, 375u, 377u})
        EXPECT_FALSE(sx::programDumpPayload(Bytes(size, 0))) << size;

    auto damaged = [&](std::size_t at, std::uint8_t value) {
        Bytes d = sx::numberedProgramDump(packed, 5, 0);
        d[at] = value;
        return d;
    };
    EXPECT_FALSE(sx::isWholeProgramDump(damaged(2, 0x40), true));   // status nibble not 3
    EXPECT_FALSE(sx::isWholeProgramDump(damaged(100, 0x80), true)); // an 8-bit data byte
    EXPECT_FALSE(sx::isWholeProgramDump(damaged(375, 0x00), true)); // no F7
    EXPECT_FALSE(sx::isWholeProgramDump(damaged(1, 0x41), true));   // another maker
}
