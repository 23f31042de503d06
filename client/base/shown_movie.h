#pragma once

#include <QObject>
#include <QPointer>

class QLabel;
class QMovie;

// Runs a label's animation only while the label is seen. A hidden movie still wakes the UI
// thread at each of its frames; a window of idle ones kept the client busy doing nothing.
class ShownMovie : public QObject
{
    Q_OBJECT
public:
    // Shows the movie in the label from now on, running while the label is visible. The
    // movie stays its owner's.
    static void Attach(QLabel* label, QMovie* movie);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ShownMovie(QLabel* label);
    void follow(bool shown);

    QPointer<QMovie> m_movie;
};
