#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent>

// Runs work on a pool thread, then done with its result on owner's thread; nothing is done
// once owner is gone. The work must not touch owner: it runs on while owner is destroyed.
template<class Result, class Work, class Done>
void RunOffUiThread(QObject* owner, Work work, Done done)
{
    auto* watcher = new QFutureWatcher<Result>(owner);
    QObject::connect(watcher, &QFutureWatcher<Result>::finished, owner, [watcher, done] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(work));
}
