#pragma once

#include <QWidget>

namespace Ui {
class FacePicFullScreen;
}

class FacePicView;

// A window of its own, modal to its parent's window, that shows one picture unscaled; the
// caller shows it full screen, Escape hides it again.
class FacePicFullScreen : public QWidget
{
    Q_OBJECT
public:
    explicit FacePicFullScreen(QWidget* parent);
    ~FacePicFullScreen() override;

    // Replaces the shown picture; does not show the window.
    void setPixmap(const QPixmap& picture);
    FacePicView* view() const;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    Ui::FacePicFullScreen* ui; // owned
};
