#include "accessibility_guard.hpp"

#ifdef TARVOLIN_ACCESSIBILITY_BUS

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>

namespace tarvolin::app {

namespace {

// The connection name Qt's bridge gives its connection to the accessibility bus, and the
// path below which it answers for every accessible object.
const QString bridgeConnectionName = QStringLiteral("a11y");
const QString accessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

bool isGetAll(const QDBusMessage& message) {
    return message.interface() == propertiesInterface &&
           message.member() == QStringLiteral("GetAll");
}

// Passes every call on to the bridge; a GetAll call first gets the property name the
// bridge reads.
class BridgeGuard : public QDBusVirtualObject {
  public:
    BridgeGuard(QDBusVirtualObject* bridge, QObject* parent)
        : QDBusVirtualObject(parent), bridge_(bridge) {}

    QDBusVirtualObject* bridge() const { return bridge_; }

    QString introspect(const QString& path) const override {
        return bridge_ ? bridge_->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (!bridge_) {
            return false;
        }
        if (isGetAll(message) && message.arguments().size() < 2) {
            QDBusMessage completed = message;
            QList<QVariant> arguments = message.arguments();
            while (arguments.size() < 2) {
                arguments.append(QString());
            }
            completed.setArguments(arguments);
            return bridge_->handleMessage(completed, connection);
        }
        return bridge_->handleMessage(message, connection);
    }

  private:
    QPointer<QDBusVirtualObject> bridge_;
};

// Puts a guard between the connection and the bridge, unless one stands there already.
void placeGuard() {
    QDBusConnection connection(bridgeConnectionName);
    if (!connection.isConnected()) {
        return;
    }
    auto* registered =
        qobject_cast<QDBusVirtualObject*>(connection.objectRegisteredAt(accessiblePath));
    if (registered == nullptr || dynamic_cast<BridgeGuard*>(registered) != nullptr) {
        return;
    }
    auto* guard = new BridgeGuard(registered, registered);
    connection.unregisterObject(accessiblePath);
    if (!connection.registerVirtualObject(accessiblePath, guard, QDBusConnection::SubPath)) {
        // Put the bridge back as it was rather than leave the objects unanswered.
        connection.registerVirtualObject(accessiblePath, registered, QDBusConnection::SubPath);
        delete guard;
    }
}

// The bridge registers its objects right after it turns active, in the same call; the guard
// follows once that call has returned, before the event loop delivers any request.
class ActivationWatch : public QAccessible::ActivationObserver {
  public:
    void accessibilityActiveChanged(bool active) override {
        if (active) {
            QTimer::singleShot(0, qApp, placeGuard);
        }
    }
};

} // namespace

void guardAccessibilityBridge() {
    static ActivationWatch watch;
    QAccessible::installActivationObserver(&watch);
    QTimer::singleShot(0, qApp, placeGuard);
}

} // namespace tarvolin::app

#else

namespace tarvolin::app {

void guardAccessibilityBridge() {}

} // namespace tarvolin::app

#endif
