// The full-screen picture viewer: one picture unscaled, Escape hides it, drags and drops do
// nothing.
#include "common/face_pic_full_screen.h"
#include "common/face_pic_view.h"
#include "test_main.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMimeData>
#include <QScrollBar>
#include <QtTest>

namespace common_tst_face_pic_full_screen {

namespace {

QPixmap filled(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::darkCyan);
    return picture;
}

} // namespace

class TstFacePicFullScreen : public QObject
{
    Q_OBJECT

private slots:
    void escapeHidesOtherKeysDoNot()
    {
        QWidget owner;
        FacePicFullScreen viewer(&owner);
        QVERIFY(viewer.isWindow());
        QVERIFY(viewer.isHidden());
        // Modal to its owner window only, and it starts hidden until show().
        QCOMPARE(viewer.windowModality(), Qt::WindowModal);
        viewer.setPixmap(filled(40, 30));
        viewer.show();
        // Keys are released rather than pressed, so the test exercises the viewer's key-release
        // handling. A and Return leave it open.
        QTest::keyRelease(&viewer, Qt::Key_A);
        QTest::keyRelease(&viewer, Qt::Key_Return);
        QVERIFY(viewer.isVisible());
        // Escape hides the viewer but keeps its scene.
        QTest::keyRelease(&viewer, Qt::Key_Escape);
        QVERIFY(viewer.isHidden());
        // Shown again without a new picture, it shows the last one.
        viewer.show();
        QCOMPARE(viewer.view()->scene()->items().size(), 1);
    }

    void theLastPictureIsTheOnlyItem()
    {
        FacePicFullScreen viewer(nullptr);
        viewer.setPixmap(filled(40, 30));
        // The second picture replaces the first instead of stacking on it.
        viewer.setPixmap(filled(70, 50));
        const QList<QGraphicsItem*> items = viewer.view()->scene()->items();
        QCOMPARE(items.size(), 1);
        const auto* item = qgraphicsitem_cast<QGraphicsPixmapItem*>(items.front());
        QVERIFY(item);
        QCOMPARE(item->pixmap().size(), QSize(70, 50));
        // The picture sits at the scene origin, unscaled at 70x50.
        QCOMPARE(item->pos(), QPointF(0, 0));
        // A null pixmap still leaves exactly one item in the scene.
        viewer.setPixmap(QPixmap());
        QCOMPARE(viewer.view()->scene()->items().size(), 1);
    }

    void aLargePictureScrolls()
    {
        FacePicView view;
        view.resize(300, 200);
        // The picture is far larger than the 300x200 view, and it is not scaled down, so both
        // scroll bars need a range.
        view.setPixmap(filled(2000, 1500));
        view.show();
        // The scroll ranges are checked only after the view is exposed and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.horizontalScrollBar()->maximum() > 0);
        QVERIFY(view.verticalScrollBar()->maximum() > 0);
    }

    void dropsAreIgnored()
    {
        FacePicView view;
        view.resize(300, 200);
        view.setPixmap(filled(100, 80));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QMimeData data;
        // The data carries a file URL and a custom property, so it looks like a real dragged
        // picture.
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"))});
        data.setProperty("type", 1002);
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The events go to the viewport, where a QGraphicsView takes its drag and drop events.
        QCoreApplication::sendEvent(view.viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &drop);
        const QList<QGraphicsItem*> items = view.scene()->items();
        // After the drop, the scene still holds only the 100x80 picture at the origin.
        QCOMPARE(items.size(), 1);
        QCOMPARE(qgraphicsitem_cast<QGraphicsPixmapItem*>(items.front())->pixmap().size(),
                 QSize(100, 80));
        QCOMPARE(items.front()->pos(), QPointF(0, 0));
    }
};

} // namespace common_tst_face_pic_full_screen

OMNILO_TEST_MAIN(common_tst_face_pic_full_screen::TstFacePicFullScreen)
#include "tst_face_pic_full_screen.moc"
