package fake;

import java.util.HashMap;

/** A service object with a few of the methods that the bridges look for. */
class PartialHost {
    PartialHost() { Script.share(this); }

    void popAlertDialog(String message) { Script.call("popAlertDialog", message); }
    void makeToast(String message) { Script.call("makeToast", message); }
    String getSdCardPath() { return Script.call("getSdCardPath"); }
    void sendEvent(String name, String value) { Script.call("sendEvent", name, value); }
    void sendEvent(String name, HashMap<String, String> map) { Script.call("sendEvent", name, map); }
    void sendScreenEvent(String screen) { Script.call("sendScreenEvent", screen); }
}
