#pragma once

#include "SoundOutput.h"

#include <QByteArray>
#include <QMutex>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QThread;

// The game's sounds played from a thread of their own, so that the screens never wait for the
// sound library to load, its audio to start or its device to wake. The output is made, and made
// ready, on that thread once prepare() is called (or the first sound is asked for). play() hands
// the sound over and returns at once. A sound asked for while the thread is still busy, with
// getting ready or with the sound before, waits there and is played as soon as the thread is free;
// a newer sound takes its place, as a new sound cuts off the one playing anyway.
class SoundThread final : public SoundOutput
{
public:
    using Make = std::function<std::unique_ptr<SoundOutput>()>;

    // make builds the output on the sound thread; the output's own prepare() follows there.
    explicit SoundThread(Make make);
    // Plays nothing more: ends the thread, which ends the output.
    ~SoundThread() override;

    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Starts the thread, once; returns at once.
    void prepare() override;
    void play(const QByteArray& wave) override;

private:
    class Worker;
    void takeWaiting();

    Make m_make;
    std::unique_ptr<Worker> m_thread;
    QMutex m_mutex;
    // Guarded by m_mutex: the sound waiting for the thread, and where it is handed to.
    std::optional<QByteArray> m_waiting;
    QObject* m_receiver = nullptr;
    bool m_posted = false;
};
