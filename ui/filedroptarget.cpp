/*
 * Watches the events of a window and its controls and turns the drop of one local file into the
 * fileDropped signal. Drags that droppedFile rejects go on to the widget under the pointer.
 */
#include "ui/filedroptarget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

FileDropTarget::FileDropTarget(QWidget *window) : QObject(window)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    // The search covers nested children but runs once, so the controls must exist before this
    // object is created.
    for (QWidget *child : window->findChildren<QWidget *>()) {
        child->installEventFilter(this);
    }
}

QString FileDropTarget::droppedFile(const QMimeData *data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile()) {
        return {};
    }
    const QString path = data->urls().first().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

bool FileDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (droppedFile(drag->mimeData()).isEmpty()) {
            break;
        }
        if (!m_enabled) {
            drag->ignore();
            return true;
        }
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = droppedFile(drop->mimeData());
        if (path.isEmpty()) {
            break;
        }
        if (!m_enabled) {
            drop->ignore();
            return true;
        }
        // Reporting a copy keeps the source from deleting its file as after a move.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The path is captured by value because the event's mime data may be gone when this runs.
        QMetaObject::invokeMethod(
            this, [this, path] { emit fileDropped(path); }, Qt::QueuedConnection);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
