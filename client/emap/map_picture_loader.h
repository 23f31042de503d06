#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// Decodes map pictures on a pool thread, so a large map does not stall the page while it
// opens. Only the latest request is answered: a picture overtaken by another is dropped.
class MapPictureLoader : public QObject
{
    Q_OBJECT
public:
    explicit MapPictureLoader(QObject* parent = nullptr);

    // A small picture decodes faster than the hand-over to a thread and back, and without
    // the empty view meanwhile; only a larger one is worth decoding ahead.
    static bool DecodesAhead(const QString& path);
    // A null image when the file is no readable picture. Safe on any thread.
    static QImage Decode(const QString& path);

    void Start(const QString& path);
    void Cancel();
    bool busy() const { return m_busy; }

signals:
    void decoded(const QImage& image);

private:
    int m_generation = 0;
    bool m_busy = false;
};
