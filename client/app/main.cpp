#include "shell/client_startup.h"

#include <QDebug>

#include <csignal>
#include <pthread.h>

int main(int argc, char* argv[])
{
    // A peer that goes away never ends the process.
    signal(SIGPIPE, SIG_IGN);
    // Every thread started from here on, the service library's included, inherits the mask.
    sigset_t all;
    sigfillset(&all);
    if (pthread_sigmask(SIG_BLOCK, &all, nullptr) != 0)
        qDebug() << "Block SIGPIPE";
    return ClientStartup::Run(argc, argv);
}
