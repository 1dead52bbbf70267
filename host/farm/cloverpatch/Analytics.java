package farm.cloverpatch;

/** Stands in for an analytics service. Nothing leaves the machine. */
final class Analytics {
    private Analytics() {}

    static void initialize() { Host.trace("initialize"); }
    static void setCurrentScreen(String name, String type) { Host.trace("setCurrentScreen", name, type); }
    static void logEvent(String name) { Host.trace("logEvent", name); }
}
