#pragma once

#include <QObject>

class QWidget;

// Labels and buttons whose form gives them a fixed width too narrow for their text (a longer
// translation, the style sheet's font) grow to their text when the window first shows, so
// that no caption is cut ("2D Noise Reduc", "Cance").
class TextFit : public QObject
{
    Q_OBJECT
public:
    // Watches the window; its labels, buttons and check boxes are fitted at each show.
    static void Install(QWidget* window);
    // Fits them now: returns how many were widened.
    static int Widen(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TextFit(QWidget* window);
};
