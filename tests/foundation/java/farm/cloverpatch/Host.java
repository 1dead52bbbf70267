package farm.cloverpatch;

/** A host that lacks most methods and throws from others. There is no analytics class at all. */
final class Host {
    static boolean NetworkisConnected() { throw new IllegalStateException("no radio"); }
    static void Review_Popup() { throw new IllegalStateException("no shop"); }
    static void AppOpenMethod() { soundOff(); }

    static native void soundOff();
}
