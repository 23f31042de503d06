#pragma once

class QWidget;

// A window that comes up by itself (an alarm's linked video) leaves the keyboard with the
// dialog the operator is typing into.
class WindowFocus
{
public:
    // The modal or active dialog that holds the keyboard, other than the window itself; null
    // when the operator is on a main or page window.
    static QWidget* DialogInUse(const QWidget* window);

    // Shows and raises the window. It is shown without activation while a dialog is in use,
    // and where the platform activates it all the same the dialog gets the keyboard back.
    // True when no dialog is in use, so that the caller may activate it.
    static bool ShowBesideDialog(QWidget* window);
};
