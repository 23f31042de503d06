#pragma once

#include "live/id_table_page.h"

#include "view_records.h"

#include <QList>

class ViewConfigModel;

namespace Ui {
class ViewConfigForm;
}

// The "View" page: the custom views with their remarks, added and edited in the view
// editor and deleted in a batch. The table reloads only on the library's view event.
class ViewConfigForm : public IdTablePage
{
    Q_OBJECT

public:
    explicit ViewConfigForm(QWidget* parent);
    ~ViewConfigForm() override;

    ViewConfigModel* GetModel() const { return m_model; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

protected:
    void RefreshList() override;

private:
    Ui::ViewConfigForm* ui;   // owned
    ViewConfigModel* m_model; // owned
    QList<CViewBean> m_views; // the custom views only
};
