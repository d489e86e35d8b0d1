#include "midi/SysexAssembler.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace vx {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes message(std::size_t size, std::uint8_t seed = 1)
{
    Bytes m(size);
    m.front() = 0xF0;
    for (std::size_t i = 1; i + 1 < size; ++i)
        m[i] = static_cast<std::uint8_t>((i * 31 + seed) & 0x7F);
    m.back() = 0xF7;
    return m;
}

struct Collector {
    std::vector<Bytes> messages;
    SysexAssembler::Sink sink()
    {
        return [this](std::span<const std::uint8_t> m) { messages.emplace_back(m.begin(), m.end()); };
    }
};

void feedInChunks(SysexAssembler& a, const Bytes& bytes, std::size_t chunk, Collector& c)
{
    for (std::size_t pos = 0; pos < bytes.size(); pos += chunk) {
        const std::size_t len = std::min(chunk, bytes.size() - pos);
        a.feed(std::span<const std::uint8_t>(bytes).subspan(pos, len), c.sink());
    }
}

struct ChunkCase {
    std::size_t messageSize;
    std::size_t chunk;
};

class SysexChunks : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(SysexChunks, ReassemblesOnceAndWhole)
{
    const auto [size, chunk] = GetParam();
    const Bytes m = message(size);
    SysexAssembler a;
    Collector c;
    feedInChunks(a, m, chunk, c);
    ASSERT_EQ(c.messages.size(), 1u);
    EXPECT_EQ(c.messages.front(), m);
    EXPECT_FALSE(a.inMessage());
}

INSTANTIATE_TEST_SUITE_P(Sizes, SysexChunks,
                         ::testing::Values(ChunkCase{376, 1}, ChunkCase{376, 7}, ChunkCase{376, 256},
                                           ChunkCase{374, 1}, ChunkCase{374, 7}, ChunkCase{374, 256},
                                           ChunkCase{264, 7}, ChunkCase{8, 1}, ChunkCase{2, 1},
                                           ChunkCase{257, 256}, ChunkCase{4096, 7}));

TEST(SysexAssembler, SeveralMessagesInOnePacketArriveOneByOne)
{
    Bytes packet;
    const Bytes a1 = message(8, 1), a2 = message(15, 2), a3 = message(376, 3);
    for (const Bytes* m : {&a1, &a2, &a3})
        packet.insert(packet.end(), m->begin(), m->end());
    for (std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{256}, packet.size()}) {
        SysexAssembler a;
        Collector c;
        feedInChunks(a, packet, chunk, c);
        ASSERT_EQ(c.messages.size(), 3u) << "chunk " << chunk;
        EXPECT_EQ(c.messages[0], a1);
        EXPECT_EQ(c.messages[1], a2);
        EXPECT_EQ(c.messages[2], a3);
    }
}

TEST(SysexAssembler, MessageThatNeverEndsStaysBounded)
{
    SysexAssembler a;
    Collector c;
    a.feed(Bytes{0xF0}, c.sink());
    const Bytes data(4096, 0x11);
    for (int i = 0; i < 64; ++i) { // 256 KiB of data with no end
        a.feed(data, c.sink());
        EXPECT_LE(a.pendingSize(), SysexAssembler::kMaxMessageSize);
    }
    EXPECT_TRUE(c.messages.empty());
    EXPECT_EQ(a.overflowCount(), 1u);
    // Its late F7 delivers nothing; the next message is whole again.
    a.feed(Bytes{0x11, 0xF7}, c.sink());
    EXPECT_TRUE(c.messages.empty());
    const Bytes next = message(376);
    a.feed(next, c.sink());
    ASSERT_EQ(c.messages.size(), 1u);
    EXPECT_EQ(c.messages.front(), next);
}

TEST(SysexAssembler, SizeLimitIsInclusive)
{
    SysexAssembler a;
    Collector c;
    const Bytes largest = message(SysexAssembler::kMaxMessageSize);
    feedInChunks(a, largest, 256, c);
    ASSERT_EQ(c.messages.size(), 1u);
    EXPECT_EQ(c.messages.front().size(), SysexAssembler::kMaxMessageSize);

    const Bytes tooLarge = message(SysexAssembler::kMaxMessageSize + 1);
    feedInChunks(a, tooLarge, 256, c);
    EXPECT_EQ(c.messages.size(), 1u);
    EXPECT_EQ(a.overflowCount(), 1u);
}

struct StrayCase {
    const char* what;
    Bytes input;
    std::size_t expected;
};

class SysexStrays : public ::testing::TestWithParam<StrayCase> {};

TEST_P(SysexStrays, DeliversOnlyWholeMessages)
{
    SysexAssembler a;
    Collector c;
    a.feed(GetParam().input, c.sink());
    EXPECT_EQ(c.messages.size(), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SysexStrays,
    ::testing::Values(
        StrayCase{"continuation before any start", {0x10, 0x20, 0xF7}, 0},
        StrayCase{"continuation after a complete message", {0xF0, 0x01, 0xF7, 0x10, 0xF7}, 1},
        StrayCase{"lone F7", {0xF7}, 0},
        StrayCase{"new F0 drops the unfinished message", {0xF0, 0x01, 0x02, 0xF0, 0x03, 0xF7}, 1},
        StrayCase{"channel status ends an unfinished message", {0xF0, 0x01, 0x90, 0x3C, 0x40, 0xF7}, 0},
        StrayCase{"real-time bytes inside are skipped", {0xF0, 0x01, 0xF8, 0x02, 0xFE, 0xF7}, 1},
        StrayCase{"empty", {}, 0}));

TEST(SysexAssembler, RealTimeBytesAreNotPartOfTheMessage)
{
    SysexAssembler a;
    Collector c;
    a.feed(Bytes{0xF0, 0x01, 0xF8, 0x02, 0xF7}, c.sink());
    ASSERT_EQ(c.messages.size(), 1u);
    EXPECT_EQ(c.messages.front(), (Bytes{0xF0, 0x01, 0x02, 0xF7}));
}

TEST(SysexAssembler, SinkMayFeedTheAssemblerAgain)
{
    SysexAssembler a;
    std::vector<Bytes> got;
    SysexAssembler::Sink sink = [&](std::span<const std::uint8_t> m) {
        got.emplace_back(m.begin(), m.end());
        if (got.size() == 1)
            a.feed(Bytes{0xF0, 0x05, 0xF7}, sink);
    };
    a.feed(Bytes{0xF0, 0x01, 0xF7}, sink);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (Bytes{0xF0, 0x01, 0xF7}));
    EXPECT_EQ(got[1], (Bytes{0xF0, 0x05, 0xF7}));
}

TEST(SysexAssembler, RandomInputOnlyEverYieldsWellFormedMessages)
{
    std::mt19937 rng(20261214);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 600);
    std::bernoulli_distribution statusByte(0.01);
    SysexAssembler a;
    std::size_t delivered = 0;
    const SysexAssembler::Sink sink = [&](std::span<const std::uint8_t> m) {
        ++delivered;
        ASSERT_GE(m.size(), 2u);
        ASSERT_LE(m.size(), SysexAssembler::kMaxMessageSize);
        EXPECT_EQ(m.front(), 0xF0);
        EXPECT_EQ(m.back(), 0xF7);
        for (std::size_t i = 1; i + 1 < m.size(); ++i)
            ASSERT_LT(m[i], 0x80);
    };
    for (int round = 0; round < 20000; ++round) {
        Bytes packet(static_cast<std::size_t>(length(rng)));
        for (auto& b : packet)
            b = statusByte(rng) ? static_cast<std::uint8_t>(byte(rng) | 0x80) : static_cast<std::uint8_t>(byte(rng) & 0x7F);
        if (round % 3 == 0 && !packet.empty())
            packet.front() = 0xF0;
        if (round % 5 == 0 && !packet.empty())
            packet.back() = 0xF7;
        a.feed(packet, sink);
        ASSERT_LE(a.pendingSize(), SysexAssembler::kMaxMessageSize);
    }
    EXPECT_GT(delivered, 0u);
}

} // namespace
} // namespace vx
