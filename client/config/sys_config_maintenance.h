#pragma once

#include <QWidget>

namespace Ui {
class sysConfig_Maintenance;
}

// The maintenance page: exports the client configuration into a zip archive or imports one,
// which takes effect at the next start.
class sysConfig_Maintenance : public QWidget
{
    Q_OBJECT
public:
    explicit sysConfig_Maintenance(QWidget* parent = nullptr);
    ~sysConfig_Maintenance() override;

private slots:
    void on_btnImport_clicked();
    void on_btnExport_clicked();

private:
    Ui::sysConfig_Maintenance* ui; // owned
};
