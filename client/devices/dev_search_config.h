#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class DevSearchConfig;
}

// How the discovery pane of one device page probes: without a range, or over an address
// segment; kept in "config.ini" per page.
class DevSearchConfig : public DialogEx
{
    Q_OBJECT

public:
    enum RangeCheck { RangeOk, RangeInvalidIp, RangeStartAboveEnd };

    explicit DevSearchConfig(QWidget* parent);
    ~DevSearchConfig() override;

    // 0 the encoding page's settings ("DevSearch"), 1 the decoding page's ("DevDcSearch").
    void SetMode(int mode);
    static QString GroupOfMode(int mode);
    // Both addresses dotted, first octet 1-255, no leading zeros; start not above end.
    static RangeCheck CheckRange(const QString& start, const QString& end);

public slots:
    void on_EnableSection_toggled(bool on);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnStartChanged(const QString& o1, const QString& o2, const QString& o3, const QString& o4);
    void OnEndChanged(const QString& o1, const QString& o2, const QString& o3, const QString& o4);

private:
    void LoadConfig();
    void SaveConfig();

    Ui::DevSearchConfig* ui; // owned
    int m_mode = 0;
};
