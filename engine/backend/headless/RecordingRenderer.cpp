/*
 * Merges the draw lists submitted between BeginFrame and EndFrame into one recorded frame, then
 * files it in a history that can drop its oldest entries. Asserts hold callers to that order.
 */
#include "engine/backend/headless/RecordingRenderer.h"

#include "engine/core/Assert.h"

namespace eng {

void RecordingRenderer::BeginFrame(Color clearColor) {
    ENG_ASSERT(!m_InFrame, "BeginFrame() called twice without EndFrame()");
    m_InFrame = true;
    m_Current = RecordedFrame{};
    m_Current.ClearColor = clearColor;
}

void RecordingRenderer::Submit(const DrawList& list) {
    ENG_ASSERT(m_InFrame, "Submit() outside BeginFrame()/EndFrame()");
    DrawList& out = m_Current.Draws;
    uint32_t vertexBase = static_cast<uint32_t>(out.Vertices.size());
    uint32_t indexBase = static_cast<uint32_t>(out.Indices.size());
    out.Vertices.insert(out.Vertices.end(), list.Vertices.begin(), list.Vertices.end());
    // Indices count from their own list's first vertex: after 4 merged vertices, index 2 becomes
    // 6.
    for (uint32_t i : list.Indices)
        out.Indices.push_back(vertexBase + i);
    for (DrawCommand cmd : list.Commands) {
        cmd.IndexOffset += indexBase;
        out.Commands.push_back(cmd);
    }
    ++m_Current.Submissions;
}

void RecordingRenderer::EndFrame() {
    ENG_ASSERT(m_InFrame, "EndFrame() without BeginFrame()");
    m_InFrame = false;
    m_Frames.push_back(std::move(m_Current));
    // An m_Keep of 0 turns trimming off. Trimming destroys the oldest frame, ending references to
    // it.
    while (m_Frames.size() > m_Keep && m_Keep > 0)
        m_Frames.pop_front();
    ++m_FrameCount;
}

const RecordedFrame& RecordingRenderer::LastFrame() const {
    // Static, so the returned reference outlives the call.
    static const RecordedFrame empty;
    return m_Frames.empty() ? empty : m_Frames.back();
}

} // namespace eng
