#include "shell/term_signal.h"

#include "base/sys_log.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

TermSignal::TermSignal(QObject* parent)
    : QObject(parent)
{
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    // Blocked already when main blocked every signal; made sure of here, or the default
    // action would end the process before the descriptor is read.
    pthread_sigmask(SIG_BLOCK, &term, nullptr);
    m_fd = signalfd(-1, &term, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0) {
        OMNILO_LOG(4, QStringLiteral("SIGTERM cannot be read"));
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TermSignal::OnReadable);
}

TermSignal::~TermSignal()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void TermSignal::OnReadable()
{
    signalfd_siginfo info;
    bool got = false;
    while (::read(m_fd, &info, sizeof(info)) == ssize_t(sizeof(info)))
        got = true;
    if (got)
        emit received();
}
