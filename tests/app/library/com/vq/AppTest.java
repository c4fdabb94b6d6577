package com.vq;

import com.vq.engine.Renderer;
import com.vq.sysfunc.SysFunc;

/** Runs the shipped library through its exported entries alone, and follows it by the calls that it makes. */
public class AppTest {
    private static final int WIDTH = 960;
    private static final int HEIGHT = 640;
    private static final int BACK_KEY = 4;
    private static final long PATIENCE_MILLISECONDS = 60_000;
    // The lobby asks for the network in its first frames, and the table removes the loading view as it enters.
    private static final String LOBBY_CALL = "GetCurNet[";
    private static final String TABLE_CALL = "RemoveLoadingView[";
    // A screen's in-animation has ended once the look has kept one colour this long.
    private static final long STILL_MILLISECONDS = 1000;
    // Where the lobby shows its hills and the table its bare felt.
    private static final int LOOK_X = 200;
    private static final int LOOK_Y = 560;

    /** Replaces the current GL context with a new one. */
    private static native void makeSurface(int width, int height);

    /** The colour of a pixel of the last frame, from the top left. */
    private static native int pixel(int x, int y);

    /** The arguments are the library, the surface's library, the assets and a writable folder. */
    public static void main(String[] arguments) throws InterruptedException {
        System.load(arguments[0]);
        System.load(arguments[1]);
        SysFunc.answers.put("GetCurNet", new int[] {1, 3, 5});
        new SysFunc().Register();
        check(Renderer.nativeSetFolders(arguments[2], arguments[3]), "the folders were refused");

        makeSurface(WIDTH, HEIGHT);
        Renderer.nativeInit(WIDTH, HEIGHT);
        renderUntil(LOBBY_CALL, () -> {});
        settle();
        int hills = pixel(LOOK_X, LOOK_Y);
        renderUntil(TABLE_CALL, AppTest::tapOfflineGroup);
        settle();
        int felt = pixel(LOOK_X, LOOK_Y);
        check(felt != hills, "the table looks like the lobby");

        Renderer.nativePause();
        makeSurface(WIDTH, HEIGHT);
        Renderer.nativeInit(WIDTH, HEIGHT);
        Renderer.nativeResume();
        render();
        check(pixel(LOOK_X, LOOK_Y) == felt, "the new context shows another picture");

        Renderer.nativeKeyDown(BACK_KEY);
        long deadline = System.currentTimeMillis() + PATIENCE_MILLISECONDS;
        do {
            check(System.currentTimeMillis() < deadline, "the lobby did not come back");
            render();
        } while (pixel(LOOK_X, LOOK_Y) != hills);
        settle();
        renderUntil(TABLE_CALL, AppTest::tapOfflineGroup);
    }

    private static void settle() throws InterruptedException {
        long deadline = System.currentTimeMillis() + PATIENCE_MILLISECONDS;
        int colour = pixel(LOOK_X, LOOK_Y);
        long since = System.currentTimeMillis();
        while (System.currentTimeMillis() - since < STILL_MILLISECONDS) {
            check(System.currentTimeMillis() < deadline, "the screen did not settle");
            render();
            int seen = pixel(LOOK_X, LOOK_Y);
            if (seen != colour) {
                colour = seen;
                since = System.currentTimeMillis();
            }
        }
    }

    private static void tapOfflineGroup() {
        for (int phase : new int[] {0, 2}) {
            Renderer.nativeTouches(phase, new int[] {0}, new float[] {670}, new float[] {320});
        }
    }

    private static void renderUntil(String call, Runnable beforeFrame) throws InterruptedException {
        SysFunc.calls.clear();
        long deadline = System.currentTimeMillis() + PATIENCE_MILLISECONDS;
        while (SysFunc.calls.stream().noneMatch(made -> made.startsWith(call))) {
            check(System.currentTimeMillis() < deadline, "no call of " + call);
            beforeFrame.run();
            render();
        }
    }

    private static void render() throws InterruptedException {
        check(Renderer.nativeRender(), "the app has ended");
        Thread.sleep(16);
    }

    private static void check(boolean condition, String failure) {
        if (!condition) {
            throw new AssertionError(failure);
        }
    }
}
