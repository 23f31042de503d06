#pragma once

#include "base/page_types.h"

#include <QColor>
#include <QPainterPath>
#include <QPushButton>

class QDrag;
class QFrame;
class QMimeData;

// What the two module buttons of the home page share: the painted background that follows
// hover and press, and the drag that carries the button's module to a drop frame.
class ModuleBtnBase : public QPushButton
{
    Q_OBJECT
public:
    struct Look
    {
        QColor colours[3]; // normal, hover, pressed
        int cornerFactor;
    };

    PAGE_BTN_E GetId() const { return m_id; }
    int GetState() const { return m_state; }
    QColor StateColor() const { return m_look.colours[m_state]; }

    // The button's style sheet: white name and description, the module's picture on the icon.
    static QString StyleSheetFor(PAGE_BTN_E id);
    // The rounded shape painted under the button's children.
    static QPainterPath Shape(int width, int height, int cornerFactor);
    // The drag's data: the object name of the area the button stands in, and its module.
    QMimeData* CreateMimeData() const;
    // The move position (in the button) starts a drag when it lies above the button's top
    // or below its bottom, both taken in the parent's coordinates.
    bool StartsDrag(const QPoint& pos) const;

signals:
    void drag_start(PAGE_BTN_E id);

public slots:
    void OnDragStart(PAGE_BTN_E id);

protected:
    ModuleBtnBase(PAGE_BTN_E id, const Look& look, QWidget* parent);

    // Called by the subclass once its form is built.
    void SetUpLook();
    virtual QFrame* IconFrame() const = 0;
    // Runs the drag; returns when it has ended.
    virtual void ExecDrag(QDrag* drag);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetState(int state);

    PAGE_BTN_E m_id;
    QString m_styleSheet;
    Look m_look;
    int m_state = 0;
};
