// The calling stub's entries: the panel call and the two names of the services call.
#pragma once

extern "C" {
void QV(void* panel1, void* panel2, void* panel3, void* panel4);
void QVWINAPI(void* record, void* a, void* b, void* c, void* d, void* e, void* f);
void QV_WINAPI(void* record, void* a, void* b, void* c, void* d, void* e, void* f);
}
