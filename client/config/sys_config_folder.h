#pragma once

class QLineEdit;
class QString;
class QWidget;

// The folder choice of the snapshot and recording pages: the chooser starts in the folder the
// edit shows; a folder of more than 128 characters is refused with a message.
namespace SysConfigFolder {
void Browse(QWidget* parent, const QString& caption, QLineEdit* edit);
}
