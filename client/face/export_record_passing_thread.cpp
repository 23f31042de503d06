/*
 * Exports pass-through face records, with headings and fields from the base thread.
 */
#include "face/export_record_passing_thread.h"

ExportRecordPassingThread::ExportRecordPassingThread(const QString& path, int count)
    : FaceRecordExportThread(FACE_RECORD_PASS, path, count)
{}
