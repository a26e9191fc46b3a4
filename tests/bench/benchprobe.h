#ifndef BENCHPROBE_H
#define BENCHPROBE_H

class QWebEngineView;

// When view has finished loading, prints "ready_ms=<wall clock ms>
// pss_kb=<proportional memory of this process and its children>" and quits.
void reportWhenLoaded(QWebEngineView *view);

#endif // BENCHPROBE_H
