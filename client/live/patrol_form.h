#pragma once

#include "live/id_table_page.h"

#include "patrol_records.h"

#include <QList>

class PatrolModel;

namespace Ui {
class PatrolForm;
}

// The "Sequence Resource" page: every sequence with its remarks and status, added and
// edited in the editor, deleted, enabled and disabled in batches. The table reloads only
// on the library's sequence event.
class PatrolForm : public IdTablePage
{
    Q_OBJECT

public:
    explicit PatrolForm(QWidget* parent);
    ~PatrolForm() override;

    PatrolModel* GetModel() const { return m_model; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();

protected:
    void RefreshList() override;

private:
    void EnableChecked(int enable);

    Ui::PatrolForm* ui;   // owned
    PatrolModel* m_model; // owned
    QList<CPatrolBean> m_patrols;
};
