#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class AboutDlg;
}

// Product name, version, copyright and mobile-app code of the customised product; the
// internal build line shows on a double-click of the version.
class AboutDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent);
    ~AboutDlg() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The version shown when the customisation names none.
    static QString DefaultVersion();
    // "<internal version> Built on <date> <time>", fixed when the program is built.
    static QString BuildLine();

public slots:
    void openUrl(const QString& url);

private:
    void AddCopyright(const QString& copyright, const QString& webAddress);

    Ui::AboutDlg* ui; // owned
};
