// Lets a window take one file dropped anywhere on it, also on the controls
// that would take dropped text themselves (a text box would paste the path).
#pragma once

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

class FileDropTarget final : public QObject
{
    Q_OBJECT

public:
    explicit FileDropTarget(QWidget *window);

    // While disabled, drags of files are turned away.
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // The local file being dragged, empty unless it is exactly one file (no folder).
    static QString droppedFile(const QMimeData *data);

signals:
    // Sent once the drop is over, so that the source of the drag is not held up.
    void fileDropped(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_enabled = true;
};
