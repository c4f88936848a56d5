package fake;

import java.util.ArrayList;
import java.util.HashMap;

/** A service object with the methods of all five bridges. */
final class WholeHost extends PartialHost {
    void refreshDCIM(String path) { Script.call("refreshDCIM", path); }
    int listAssetFiles(String folder) { return Integer.parseInt(Script.call("listAssetFiles", folder)); }
    boolean checkNetworkAvailable() { return Boolean.parseBoolean(Script.call("checkNetworkAvailable")); }
    boolean isTablet() { return Boolean.parseBoolean(Script.call("isTablet")); }
    float densityScale() { return Float.parseFloat(Script.call("densityScale")); }
    void rateUs() { Script.call("rateUs"); }
    void sendMailByIntent(String a, String b) { Script.call("sendMailByIntent", a, b); }
    void sendEmailAndFilePic(String a, String b, String c) { Script.call("sendEmailAndFilePic", a, b, c); }
    void endSession() { Script.call("endSession"); }
    boolean isRate() { return Boolean.parseBoolean(Script.call("isRate")); }
    void doNewsBlast_always() { Script.call("doNewsBlast_always"); }
    void sendEvent(String a, String b, String c, long n) { Script.call("sendEvent", a, b, c, n); }
    void setDebugMode(boolean on) { Script.call("setDebugMode", on); }
    boolean getDebugMode() { return Boolean.parseBoolean(Script.call("getDebugMode")); }
    void init() { Script.call("init"); }
    void refreshIcons() { Script.call("refreshIcons"); }
    void show(int animation, HashMap<String, String> map) { Script.call("show", animation, map); }
    ArrayList<String> getIconsPath() { return Script.toList(Script.call("getIconsPath")); }
    String getButtonImagePath() { return Script.call("getButtonImagePath"); }
    String getDefaultAppIconPath() { return Script.call("getDefaultAppIconPath"); }
    String getFirstAppIconPath() { return Script.call("getFirstAppIconPath"); }
    String getSmallButtonImagePath() { return Script.call("getSmallButtonImagePath"); }
    void requestRuntimePermissions(int code, long mask) { Script.call("requestRuntimePermissions", code, mask); }
}
