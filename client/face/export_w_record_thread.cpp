/*
 * Exports alarm records for the whitelist, with the base thread's columns.
 */
#include "face/export_w_record_thread.h"

ExportWRecordThread::ExportWRecordThread(const QString& path, int count)
    : FaceRecordExportThread(FACE_RECORD_ALARM, path, count)
{}
