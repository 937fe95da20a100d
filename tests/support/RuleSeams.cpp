#include "RuleSeams.h"

float ScriptedRandom::next()
{
    if (!values.empty()) {
        const float r = values.front();
        values.pop_front();
        return r;
    }
    m_fallback = (m_fallback + 37) % 80;  // walks all 80 numbers
    return (float(m_fallback) + 0.5f) / 80.0f;
}

void ScriptedRandom::scriptBalls(std::initializer_list<int> balls) { scriptBalls(QList<int>(balls)); }

void ScriptedRandom::scriptBalls(const QList<int>& balls)
{
    for (int ball : balls)
        values.push_back((float(ball) - 0.5f) / 80.0f);
}

void InstantPacing::after(int milliseconds, QObject* context, std::function<void()> step)
{
    waits.append(milliseconds);
    m_kept.push_back({context != nullptr, context, std::move(step)});
    if (hold || m_depth > 0)
        return;  // the running loop below picks it up: no recursion, however long the draw
    runAll();
}

int InstantPacing::runAll(int limit)
{
    ++m_depth;
    int ran = 0;
    while (!m_kept.empty() && ran < limit) {
        Kept kept = std::move(m_kept.front());
        m_kept.pop_front();
        if (kept.hasContext && !kept.context)
            continue;  // its screen is gone, as a timer of that screen would be
        kept.step();
        ++ran;
    }
    --m_depth;
    return ran;
}
