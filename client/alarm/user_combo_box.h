#pragma once

#include <QComboBox>

// The users whose acknowledgements the logged-in user may look for: those of a larger level
// and himself, read afresh each time the list opens.
class UserComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit UserComboBox(QWidget* parent);

    void showPopup() override;
    // The names showPopup offers; false (with the error shown) when a query failed.
    bool fillUsers();
};
