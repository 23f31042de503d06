#pragma once

class QWidget;

// What the login dialog needs of the main window, which implements it: the window itself
// (its place, size and visibility) and the hand-over around a change of user.
class LoginMainWindow
{
public:
    virtual QWidget* FrameWidget() = 0;
    // True: a user has logged in; initialise and show, unless already shown.
    // False: the user is about to leave; hide, save and close the pages, unless hidden.
    virtual void SetLoggedIn(bool loggedIn) = 0;

protected:
    ~LoginMainWindow() = default;
};
