#pragma once

#include <QWidget>

class QPushButton;

namespace Ui {
class WallLayout;
}

// The bar of icon buttons under a wall grid: Unbind All and Bind All, or Splice and
// Unsplice. Its owner connects the buttons and picks the pair.
class WallLayout : public QWidget
{
    Q_OBJECT

public:
    explicit WallLayout(QWidget* parent);
    ~WallLayout() override;

    void showBindButtons();
    void showSpliceButtons(bool spliceMode, bool unspliceable, bool actionable);

    QPushButton* unbindButton() const;
    QPushButton* bindAllButton() const;
    QPushButton* spliceButton() const;
    QPushButton* unspliceButton() const;

private:
    Ui::WallLayout* ui; // owned
};
