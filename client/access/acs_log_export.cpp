/*
 * Exports the whole result of a search to a CSV file. Run first asks the service for every
 * matching door event in batches of kBatch and gathers them in the service's order. It then writes
 * a caption line and one line per event through CsvLine::Join, so the writing starts only after
 * all fetching is done. A failed fetch still leaves the caption and the events gathered before it
 * in the file.
 */
#include "access/acs_log_export.h"

#include "base/svc.h"
#include "common/csv_line.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "video/pane_prompts.h"

#include <QFile>

#include <list>

namespace {

bool acsLogExportWrite(QFile& file, const QByteArray& line)
{
    // A short write counts as a failure, and Run stops writing the remaining lines.
    return file.write(line) == line.size();
}

} // namespace

void AcsLogExport::Run(QWidget* parent, const AcsLogRules::Conditions& conditions, int total)
{
    if (total == 0) {
        PopInfo::Show(1, tr("No record(s)."));
        return;
    }
    const QString path =
        PanePrompts::ChooseSaveFile(parent, tr("Export Log"), tr("Log File"), QStringLiteral("Log(*.csv)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        PopInfo::Show(0, tr("Failed to open file."));
        return;
    }
    CAcsLogQueryInfo query;
    AcsLogRules::FillQuery(conditions, kBatch, query);
    std::list<CAcsLog> collected;
    // The service may update fetchTotal through the pointer, so the loop follows its latest count;
    // for example, 450 events give starts 0, 200 and 400.
    int fetchTotal = total;
    int failure = 0;
    for (int start = 0; start < fetchTotal; start += kBatch) {
        query.start = start;
        std::list<CAcsLog> batch;
        if (const int rc = Svc()->FindACSLogs(query, batch, &fetchTotal)) {
            failure = rc;
            break;
        }
        collected.splice(collected.end(), batch);
    }
    bool written = acsLogExportWrite(file, CsvLine::Join(AcsLogRules::ExportCaptions()));
    for (auto it = collected.cbegin(); written && it != collected.cend(); ++it)
        written = acsLogExportWrite(file, CsvLine::Join(AcsLogRules::RecordFields(*it),
                                                         {AcsLogRules::kAuthorizationField}));
    // The flush still runs after a failed write, and its failure also counts.
    written = file.flush() && written;
    file.close();
    // A fetch error takes precedence over a write error in the message shown.
    if (failure != 0)
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(failure));
    else if (!written)
        PopInfo::Show(0, tr("Failed to write file."));
    else
        PopInfo::Show(1, tr("Entry/exit records exported successfully."));
}
