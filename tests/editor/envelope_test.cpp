// The envelope graph: where its points lie, how a drag turns into edits,
// and which presses take a handle.

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "editor/EnvClass.h"
#include "params/ControlServices.h"
#include "support/SimEventLoop.h"

namespace vx {
namespace {

struct Sent {
    std::int64_t index;
    std::int64_t value;
    bool operator==(const Sent&) const = default;
};

// Records the edits and puts them back into the graph, as the editor does.
class EchoingSink : public ParamChangeSink {
public:
    void SendParamChange(std::int64_t, std::int64_t index, std::int64_t value) override
    {
        sent.push_back({index, value});
        if (graph) {
            const std::int64_t stage = index - graph->Par1;
            graph->SetValue(stage, value);
        }
    }
    EnvClass* graph = nullptr;
    std::vector<Sent> sent;
};

struct AppFirst {
    AppFirst() { sim::ensureApp(); }
};

struct Graph : AppFirst {
    Graph()
    {
        env.InitializePar(58, 59, 60, 61);
        sink.graph = &env;
    }
    QImage background;
    EchoingSink sink;
    EnvClass env{background, &sink};

    std::vector<QPoint> points() const
    {
        std::vector<QPoint> p;
        for (int i = 0; i < 5; ++i)
            p.emplace_back(int(env.XX[std::size_t(i)]), int(env.YY[std::size_t(i)]));
        return p;
    }
};

TEST(EnvelopeGraph, AFreshGraphShowsTheDefaultShape)
{
    Graph g;
    EXPECT_FLOAT_EQ(g.env.Scale, 0.40944883f);
    EXPECT_EQ(g.points(), (std::vector<QPoint>{{0, 55}, {0, 2}, {0, 55}, {32, 55}, {32, 55}}));
}

TEST(EnvelopeGraph, StagesPlaceThePointsWithTruncationAtEachStep)
{
    Graph g;
    g.env.SetValue(0, 10);
    g.env.SetValue(1, 20);
    g.env.SetValue(2, 100);
    g.env.SetValue(3, 30);
    EXPECT_EQ(g.points(), (std::vector<QPoint>{{0, 55}, {4, 2}, {12, 14}, {44, 14}, {56, 55}}));
    g.env.SetValue(0, 127);
    g.env.SetValue(1, 127);
    g.env.SetValue(3, 127);
    EXPECT_EQ(g.env.XX[1], 52);
    EXPECT_EQ(g.env.XX[4], 188);
    // A level outside 0..127 is ignored, a stage outside 0..3 sets nothing.
    g.env.SetValue(2, 200);
    g.env.SetValue(5, 10);
    EXPECT_EQ(g.env.stageValue(2), 100);
    EXPECT_TRUE(g.sink.sent.empty());
}

TEST(EnvelopeGraph, PressesTakeAHandleWithinFivePixels)
{
    Graph g;
    g.env.SetValue(3, 64); // release handle at x 26 + 32
    const std::int64_t hx = g.env.XX[4] + g.env.Eleft, hy = g.env.YY[4] + g.env.ETop;
    EXPECT_TRUE(g.env.MouseDown(hx + 5, hy));
    EXPECT_EQ(g.env.DownIndex, 4);
    g.env.MouseUp();
    EXPECT_FALSE(g.env.MouseDown(hx + 6, hy));
    // Overlapping boxes: the lower-numbered point wins (attack over decay).
    g.env.SetValue(1, 0);
    g.env.SetValue(2, 126);
    EXPECT_TRUE(g.env.MouseDown(g.env.Eleft + 1, g.env.ETop + g.env.YY[1]));
    EXPECT_EQ(g.env.DownIndex, 1);
}

TEST(EnvelopeGraph, DraggingTheReleaseSendsEachNewValueOnce)
{
    Graph g;
    const std::int64_t hx = g.env.XX[4] + g.env.Eleft, hy = g.env.YY[4] + g.env.ETop;
    ASSERT_TRUE(g.env.MouseDown(hx, hy));
    g.env.MouseDrag(hx + 100, hy);
    g.env.MouseDrag(hx + 200, hy);
    g.env.MouseDrag(hx + 300, hy); // stays at 127: nothing more
    EXPECT_EQ(g.sink.sent, (std::vector<Sent>{{61, 100}, {61, 127}}));
    EXPECT_EQ(g.env.stageValue(3), 127);
    g.env.MouseDrag(hx - 50, hy);
    EXPECT_EQ(g.sink.sent.back(), (Sent{61, 0}));
    g.env.MouseUp();
    EXPECT_FALSE(g.env.Down);
}

TEST(EnvelopeGraph, DraggingTheDecayHandleUpRaisesTheSustainLevel)
{
    Graph g;
    g.env.SetValue(2, 100);
    const std::int64_t hx = g.env.XX[2] + g.env.Eleft, hy = g.env.YY[2] + g.env.ETop;
    ASSERT_TRUE(g.env.MouseDown(hx, hy));
    // The first event that moves x with the time unchanged ends before the level.
    g.env.MouseDrag(hx, hy - 10);
    EXPECT_TRUE(g.sink.sent.empty());
    g.env.MouseDrag(hx, hy - 30);
    EXPECT_EQ(g.sink.sent, (std::vector<Sent>{{60, 127}}));
    EXPECT_EQ(g.env.ValueY[3], 127);
    // The attack handle has no level: a vertical drag changes nothing.
    g.env.MouseUp();
    g.sink.sent.clear();
    ASSERT_TRUE(g.env.MouseDown(g.env.XX[1] + g.env.Eleft, g.env.YY[1] + g.env.ETop));
    g.env.MouseDrag(g.env.XX[1] + g.env.Eleft, g.env.YY[1] + g.env.ETop + 20);
    EXPECT_TRUE(g.sink.sent.empty());
}

} // namespace
} // namespace vx
