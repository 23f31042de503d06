#pragma once

#include <QHeaderView>

// The column titles of the record file tree.
class FileTreeViewHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit FileTreeViewHeader(QWidget* parent = nullptr);

    static QString SectionText(int section);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
