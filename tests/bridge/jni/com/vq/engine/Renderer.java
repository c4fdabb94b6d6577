package com.vq.engine;

/** The native methods through which an app drives the engine. */
public class Renderer {
    public static native boolean nativeSetFolders(String assets, String writable);
    public static native void nativeInit(int width, int height);
    public static native void nativeResize(int width, int height);
    public static native boolean nativeRender();
    public static native void nativeRunTasks();
    public static native void nativePause();
    public static native void nativeResume();

    public static native void nativeTouches(int phase, int[] ids, float[] xs, float[] ys);
    public static native void nativeKeyDown(int key);
    public static native void nativeAcceleration(float x, float y, float z);
    public static native void nativeTextEntered(String text, int ending);

    public static native void nativePayResult(String plugin, int code, String message, String json);
    public static native void nativeLoginResult(String plugin, int code, String json);
    public static native void nativeShareResult(String plugin, int code, String message);
    public static native void nativePushBinding(String plugin, int code, String json);
    public static native void nativePushNotification(String plugin, String title, String description, String custom);
}
