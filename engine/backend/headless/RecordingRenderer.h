#pragma once
// The headless renderer: draws nothing and keeps each frame's draw lists so tests can look at
// what would have been drawn. Owned by the test or the headless app.
#include <deque>

#include "engine/render/IRenderer.h"

namespace eng {

struct RecordedFrame {
    Color ClearColor;
    // Everything submitted during the frame, merged in submission order.
    DrawList Draws;
    int Submissions = 0;
};

class RecordingRenderer : public IRenderer {
public:
    explicit RecordingRenderer(int width = 540, int height = 960, size_t keepFrames = 8)
        : m_Width(width), m_Height(height), m_Keep(keepFrames) {}

    void BeginFrame(Color clearColor) override;
    void Submit(const DrawList& drawList) override;
    void EndFrame() override;
    int Width() const override { return m_Width; }
    int Height() const override { return m_Height; }
    void Resize(int width, int height) { m_Width = width; m_Height = height; }

    // The last finished frame (an empty one before any).
    const RecordedFrame& LastFrame() const;
    // The most recent frames, oldest first; at most keepFrames of them.
    const std::deque<RecordedFrame>& Frames() const { return m_Frames; }
    int FrameCount() const { return m_FrameCount; }

private:
    int m_Width, m_Height;
    size_t m_Keep;
    bool m_InFrame = false;
    RecordedFrame m_Current;
    std::deque<RecordedFrame> m_Frames;
    int m_FrameCount = 0;
};

} // namespace eng
