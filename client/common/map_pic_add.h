#pragma once

#include <QWidget>

namespace Ui {
class MapPicAdd;
}

// The "Add Picture" tile: a caption that lights up under the mouse and a signal on every
// press. The press is passed on unaccepted, so the widget underneath sees the click too.
class MapPicAdd : public QWidget
{
    Q_OBJECT
public:
    explicit MapPicAdd(QWidget* parent = nullptr);
    ~MapPicAdd() override;

    void setText(const QString& text);
    QString text() const;

signals:
    void pressAddPic();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Ui::MapPicAdd* ui; // owned
};
