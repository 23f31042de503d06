#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <list>

struct CBatchTaskResult;

// The sentence the operator reads for a result code of the service library.
// Built on first use under the translator installed then; DelInstance lets the next
// use follow a change of language.
class TxtErrCode : public QObject
{
    Q_OBJECT

public:
    static TxtErrCode* GetInstance();
    static void DelInstance();

    QString GetErrText(int code) const;
    // The text made fit to stand inside another sentence.
    QString GetErrTextNoStop(int code) const;
    // "Result: n succeeded, m failed."; empty when no item failed.
    QString GetBatchResultText(const std::list<CBatchTaskResult>& results) const;

private:
    explicit TxtErrCode(QObject* parent = nullptr);
    void Fill();

    QMap<int, QString> m_texts;
    static TxtErrCode* s_instance;
};
